/*
 * Converts between the raw bytes of a settings file and the 8-bit text that the program works on.
 * Decoding picks the encoding from the leading mark, drops the mark and turns UTF-16 into UTF-8;
 * encoding does the reverse for the encoding it is given, so a caller keeps the decoded value to
 * write the file back alike. UTF-16 passes through single code points in both directions, and
 * malformed input becomes U+FFFD instead of an error. Plain and marked UTF-8 text is passed on
 * unchecked.
 */
#include "platform/IniEncoding.h"

#include <string_view>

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

// Expects a code point up to 0x10FFFF that is no surrogate. U+20AC takes the three-byte branch:
// 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf16(std::string& out, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string text;
    // The division drops an odd last byte, so unitAt never reads past the end.
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t index) {
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(i + 1))) {
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Only the unpaired half is replaced; the unit after it is read on its own.
            appendUtf8(text, ReplacementCharacter);
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

// The character that starts at text[i], moving i past it; a byte that starts no valid character
// is read as the replacement character.
char32_t nextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // Length 0 marks bytes that can't lead: continuation bytes, C0 and C1 (only overlong forms)
    // and F5 upwards (beyond 0x10FFFF).
    const int length = lead >= 0xF5   ? 0
                       : lead >= 0xF0 ? 4
                       : lead >= 0xE0 ? 3
                       : lead >= 0xC2 ? 2
                                      : 0;
    // i is already past the lead byte, so only length - 1 more bytes must fit.
    if (length == 0 || i + static_cast<std::size_t>(length - 1) > text.size()) {
        return ReplacementCharacter;
    }
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k - 1)]);
        if ((next & 0xC0) != 0x80) {
            // i still stands just after the lead byte, so the bytes behind it are read again: E2
            // 41 42 gives U+FFFD, then "A" and "B".
            return ReplacementCharacter;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length - 1);
    // A code below the smallest for its length is overlong: E0 80 80 decodes to 0, under 0x800.
    // The whole sequence is already consumed, so it yields one replacement character.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool valid =
        code >= smallest && code <= 0x10FFFF && !isHighSurrogate(code) && !isLowSurrogate(code);
    return valid ? code : ReplacementCharacter;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = nextCharacter(text, i);
        if (code >= 0x10000) {
            // The reverse of the pairing above: 0x1F600 leaves 0xF600, whose upper bits give D83D
            // and lower ten bits DE00.
            appendUtf16(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            appendUtf16(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        } else {
            appendUtf16(bytes, code, bigEndian);
        }
    }
    return bytes;
}

}  // namespace

DecodedIni decodeIniBytes(const std::string& bytes) {
    const std::string_view view = bytes;
    if (view.starts_with(Utf8Mark)) {
        return {IniEncoding::Utf8WithMark, bytes.substr(Utf8Mark.size())};
    }
    if (view.starts_with(Utf16LittleEndianMark)) {
        return {IniEncoding::Utf16LittleEndian, utf16ToUtf8(view.substr(2), false)};
    }
    if (view.starts_with(Utf16BigEndianMark)) {
        return {IniEncoding::Utf16BigEndian, utf16ToUtf8(view.substr(2), true)};
    }
    return {IniEncoding::Plain, bytes};
}

std::string encodeIniText(const std::string& text, IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf8WithMark:
            return std::string(Utf8Mark) + text;
        case IniEncoding::Utf16LittleEndian:
            return std::string(Utf16LittleEndianMark) + utf8ToUtf16(text, false);
        case IniEncoding::Utf16BigEndian:
            return std::string(Utf16BigEndianMark) + utf8ToUtf16(text, true);
        case IniEncoding::Plain:
            break;
    }
    return text;
}
