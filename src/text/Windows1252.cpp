/*
 * Converts between Windows-1252 and UTF-8 through code points. One table covers the 32 bytes whose
 * meaning may differ from their number, read by index in one direction and searched in the other,
 * so the two directions agree and each byte survives a round trip.
 */
#include "text/Windows1252.h"

#include <array>

#include "text/Utf8.h"

namespace {

// The bytes 0x80 to 0x9F; every other byte stands for the code point of its own number.
constexpr std::array<char32_t, 32> windows1252HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr unsigned HighControlsStart = 0x80;
constexpr unsigned HighControlsEnd = 0x9F;
constexpr char32_t LastByteCodePoint = 0xFF;

std::optional<unsigned char> windows1252Byte(char32_t codePoint) {
    for (unsigned byte = HighControlsStart; byte <= HighControlsEnd; ++byte) {
        if (windows1252HighControls[byte - HighControlsStart] == codePoint) {
            return static_cast<unsigned char>(byte);
        }
    }
    // Code points 0x80 to 0x9F not found in the table have no byte: U+0080 must not become 0x80,
    // which is the euro sign, while U+0081 was already found above.
    const bool ownNumber = codePoint <= LastByteCodePoint &&
                           (codePoint < HighControlsStart || codePoint > HighControlsEnd);
    return ownNumber ? std::optional(static_cast<unsigned char>(codePoint)) : std::nullopt;
}

}  // namespace

char32_t windows1252CodePoint(unsigned char byte) {
    if (byte >= HighControlsStart && byte <= HighControlsEnd) {
        return windows1252HighControls[byte - HighControlsStart];
    }
    return byte;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Two bytes each is an estimate; table characters such as 0x20AC take three, and the string
    // then grows as needed.
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto codePoint = nextUtf8Character(text, i);
        const auto byte = codePoint ? windows1252Byte(*codePoint) : std::nullopt;
        // One bad sequence or unmapped character gives up the whole text, so no partial conversion
        // is returned.
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}
