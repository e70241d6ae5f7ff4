#pragma once

#include <string>
#include <string_view>

// The ASCII digits, and the letter case of the ASCII letters alone, whatever the locale: for
// numbers and names that files and formats define in ASCII (dates, INI sections and keys, vCard
// properties), where a locale's own rules (a Turkish dotless i) must not apply.
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
std::string asciiLowered(std::string_view text);
constexpr char asciiLowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string asciiUppered(std::string_view text);
