/*
 * Converts a settings file's bytes to 8-bit text and back, so that a file can be rewritten in the
 * form it was found in. Decoding tries the byte-order marks first, then judges unmarked UTF-16 by
 * where the NUL bytes fall, and for settings files falls back on the legacy code page. The result
 * carries the encoding that was found, and the encoder needs that same value or the file changes
 * form.
 */
#include "ini/IniEncoding.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Errors.h"
#include "platform/LegacyCodePage.h"
#include "text/Utf8.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The unit must be below 0x10000, since the casts keep only its two low bytes; higher characters
// arrive already split into surrogates.
void appendUtf16(std::string& out, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string text;
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t index) {
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(i + 1))) {
            // Each half adds ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The extra step of i then skips the low half, which would otherwise be read
            // again as a lone surrogate.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // A half without its partner has no UTF-8 form, so the original unit is lost when the
            // text is written back.
            appendUtf8(text, ReplacementCharacter);
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string bytes;
    // The loop has no step of its own: it relies on nextUtf8Character to move i forward.
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = nextUtf8Character(text, i).value_or(ReplacementCharacter);
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            appendUtf16(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            appendUtf16(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        } else {
            appendUtf16(bytes, code, bigEndian);
        }
    }
    return bytes;
}

// How many code units read as a character up to U+00FF in one byte order: a NUL high byte
// beside a byte that is not NUL.
std::size_t latinUnits(std::string_view bytes, bool bigEndian) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char high = bigEndian ? bytes[i] : bytes[i + 1];
        const char low = bigEndian ? bytes[i + 1] : bytes[i];
        count += high == '\0' && low != '\0' ? 1 : 0;
    }
    return count;
}

// The byte order of UTF-16 text without a mark, or nothing when bytes are no such text.
std::optional<bool> unmarkedUtf16Order(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const std::size_t units = bytes.size() / 2;
    const std::size_t little = latinUnits(bytes, false);
    const std::size_t big = latinUnits(bytes, true);
    // Doubling avoids a rounded half: of 5 units 3 must match, as 2 * 2 is less than 5. A tie
    // between the orders fails both tests and counts as no UTF-16.
    if (little * 2 >= units && little > big) {
        return false;
    }
    if (big * 2 >= units && big > little) {
        return true;
    }
    return std::nullopt;
}

}  // namespace

DecodedIni decodeIniBytes(const std::string& bytes) {
    const std::string_view view = bytes;
    // The marks must be tested before the guess, which can accept a marked UTF-16 file too and
    // would leave the mark as a character ahead of the first line.
    if (view.starts_with(Utf8Mark)) {
        return {IniEncoding::Utf8WithMark, bytes.substr(Utf8Mark.size())};
    }
    if (view.starts_with(Utf16LittleEndianMark)) {
        return {IniEncoding::Utf16LittleEndian, utf16ToUtf8(view.substr(2), false)};
    }
    if (view.starts_with(Utf16BigEndianMark)) {
        return {IniEncoding::Utf16BigEndian, utf16ToUtf8(view.substr(2), true)};
    }
    if (const auto bigEndian = unmarkedUtf16Order(view)) {
        return {*bigEndian ? IniEncoding::Utf16BigEndianWithoutMark
                           : IniEncoding::Utf16LittleEndianWithoutMark,
                utf16ToUtf8(view, *bigEndian)};
    }
    return {IniEncoding::Plain, bytes};
}

DecodedIni decodeSettingsBytes(const std::string& bytes) {
    DecodedIni decoded = decodeIniBytes(bytes);
    // Pure ASCII is valid UTF-8 and so stays Plain. When the code page conversion yields nothing,
    // the bytes are kept unconverted as Plain, which encodeIniText returns unchanged.
    if (decoded.encoding == IniEncoding::Plain && !isValidUtf8(bytes)) {
        if (auto text = legacyCodePageToUtf8(bytes)) {
            return {IniEncoding::LegacyCodePage, std::move(*text)};
        }
    }
    return decoded;
}

std::string encodeIniText(const std::string& text, IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf8WithMark:
            return std::string(Utf8Mark) + text;
        case IniEncoding::Utf16LittleEndian:
            return std::string(Utf16LittleEndianMark) + utf8ToUtf16(text, false);
        case IniEncoding::Utf16BigEndian:
            return std::string(Utf16BigEndianMark) + utf8ToUtf16(text, true);
        case IniEncoding::Utf16LittleEndianWithoutMark:
            return utf8ToUtf16(text, false);
        case IniEncoding::Utf16BigEndianWithoutMark:
            return utf8ToUtf16(text, true);
        case IniEncoding::LegacyCodePage:
            if (auto bytes = utf8ToLegacyCodePage(text)) {
                return std::move(*bytes);
            }
            // Written in another encoding, the file's other lines would no longer read.
            throw FileError(std::strerror(EILSEQ), EILSEQ);
        case IniEncoding::Plain:
            break;
    }
    return text;
}
