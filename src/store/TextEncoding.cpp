#include "store/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/Utf8.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined keep the
// C1 control of the same number, as Windows itself maps them, so no byte is lost.
constexpr std::array<char32_t, 32> windows1252HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t windows1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return windows1252HighControls[byte - 0x80];
    }
    return byte;
}

}  // namespace

std::string cutToBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // Look back over at most three continuation bytes for the lead byte of the character that
    // the cut would split; text that is not UTF-8 there is cut where asked.
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && isUtf8ContinuationByte(text[start])) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const bool splitsCharacter = start < maxBytes && start + utf8SequenceLength(lead) > maxBytes;
    return text.substr(0, splitsCharacter ? start : maxBytes);
}

std::string cutStoredText(const std::string& text, std::size_t maxBytes) {
    return isValidUtf8(text) ? cutToBytes(text, maxBytes) : text.substr(0, maxBytes);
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

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string storedTextToUtf8(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}
