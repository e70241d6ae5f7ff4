/*
 * Encodes and decodes UTF-8 one character at a time. Validation and UTF-16 counting both walk a
 * text through nextUtf8Character, which moves its index on at every call, whether or not it
 * decodes, so their loops end on broken input too. An all-ASCII test lets validation skip the
 * decoding.
 */
#include "text/Utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t LargestCodePoint = 0x10FFFF;

bool isSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

// The smallest code point a sequence of this length may encode (longer forms are overlong).
char32_t smallestCodePoint(std::size_t length) {
    // Indexed by sequence length, 1 to 4; the entry for 0 only fills the place.
    static constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    return smallest[length];
}

}  // namespace

bool isUtf8ContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The leads 0xC0 and 0xC1 could only start overlong forms and those from 0xF5 only values beyond
// U+10FFFF, so they start nothing, like a continuation byte.
std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

std::size_t utf8EncodedLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The index must be below text.size(), since the lead byte is read unchecked.
std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
        ++i;
        return std::nullopt;
    }
    // The shifted mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const char byte = text[i + k];
        if (!isUtf8ContinuationByte(byte)) {
            // Only the lead is passed over, so the byte that broke the sequence is tried as a lead
            // itself and a good character after a cut one is not lost.
            ++i;
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    }
    i += length;
    // The lead's range does not settle these: E0 80 80 is overlong, ED A0 80 is a surrogate and F4
    // 90 80 80 is 0x110000.
    if (codePoint < smallestCodePoint(length) || isSurrogate(codePoint) ||
        codePoint > LargestCodePoint) {
        return std::nullopt;
    }
    return codePoint;
}

namespace {

// Whether no byte has its high bit set, eight bytes at a time: the last eight are read again
// where the length is not a multiple of eight, and a short text is read as one word.
bool isAllAscii(std::string_view bytes) {
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    constexpr std::size_t WordSize = sizeof(std::uint64_t);
    std::uint64_t word = 0;
    if (bytes.size() < WordSize) {
        if (!bytes.empty()) {
            // The bytes not filled stay zero from the initialisation and so never look like high
            // bits. The copy also avoids reading a word from an unaligned address.
            std::memcpy(&word, bytes.data(), bytes.size());
        }
        return (word & HighBits) == 0;
    }
    for (std::size_t i = 0; i + WordSize <= bytes.size(); i += WordSize) {
        std::memcpy(&word, bytes.data() + i, WordSize);
        if ((word & HighBits) != 0) {
            return false;
        }
    }
    // This last word ends at the text's end: for 13 bytes the loop reads 0 to 7 and this reads 5
    // to 12.
    std::memcpy(&word, bytes.data() + bytes.size() - WordSize, WordSize);
    return (word & HighBits) == 0;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    // Most stored text is plain ASCII, passed over quickly; the rest is decoded.
    if (isAllAscii(bytes)) {
        return true;
    }
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (!nextUtf8Character(bytes, i)) {
            return false;
        }
    }
    return true;
}

namespace {

std::size_t utf16Units(const std::optional<char32_t>& character) {
    return character && *character > 0xFFFF ? 2 : 1;
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        units += utf16Units(nextUtf8Character(text, i));
    }
    return units;
}

std::string_view cutToUtf16Units(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        // The character is measured with a copy of the index, and end follows only once it fits,
        // so a two-unit character is dropped whole when one unit is left.
        std::size_t next = end;
        units += utf16Units(nextUtf8Character(text, next));
        if (units > maxUnits) {
            break;
        }
        end = next;
    }
    return text.substr(0, end);
}
