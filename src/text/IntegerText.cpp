/*
 * Turns text into a signed 32-bit integer in stages: blanks and sign are skipped, a prefix picks
 * the base and the largest magnitude allowed, the digits are read as an unsigned 64-bit magnitude,
 * and the sign is applied last. Failure travels as an empty optional up to strToInt, which alone
 * turns it into an exception.
 */
#include "text/IntegerText.h"

#include <cstdint>
#include <string_view>

#include "platform/Errors.h"

namespace {

constexpr std::uint64_t LargestPositive = 0x7FFFFFFF;
constexpr std::uint64_t LargestNegative = 0x80000000;
// Hexadecimal text names a 32-bit pattern, so "$FFFFFFFF" is -1 as the classic conversion has it.
constexpr std::uint64_t LargestPattern = 0xFFFFFFFF;

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The position after a hexadecimal prefix at position, or position itself when there is none.
std::size_t afterHexPrefix(std::string_view text, std::size_t position) {
    const std::string_view rest = text.substr(position);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        return position + 2;
    }
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        return position + 1;
    }
    return position;
}

// The digits must fill the whole view, so a trailing blank or a lone sign or prefix gives nothing.
std::optional<std::uint64_t> parseDigits(std::string_view digits, int base, std::uint64_t largest) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot wrap however long the text is.
        if (value > largest) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<int> tryStrToInt(const std::string& text) {
    const std::string_view view = text;
    std::size_t position = view.find_first_not_of(" \t");
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    const bool negative = view[position] == '-';
    if (negative || view[position] == '+') {
        ++position;
    }
    const std::size_t digitsStart = afterHexPrefix(view, position);
    const bool hex = digitsStart != position;
    const std::uint64_t largest = hex        ? LargestPattern
                                  : negative ? LargestNegative
                                             : LargestPositive;
    const auto magnitude = parseDigits(view.substr(digitsStart), hex ? 16 : 10, largest);
    if (!magnitude) {
        return std::nullopt;
    }
    // The sign is applied in unsigned arithmetic, where wrapping is defined: "-2147483648" has the
    // magnitude 0x80000000, which no int holds, and 0 minus it is the same pattern, read as the
    // smallest int.
    const auto pattern = static_cast<std::uint32_t>(*magnitude);
    return static_cast<int>(negative ? 0u - pattern : pattern);
}

int strToInt(const std::string& text) {
    const auto value = tryStrToInt(text);
    if (!value) {
        throw ConversionError(invalidIntegerMessage(text));
    }
    return *value;
}
