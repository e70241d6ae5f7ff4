#pragma once

#include <string>
#include <string_view>

// Letter case of the ASCII letters alone, whatever the locale: for names that files and formats
// define in ASCII (INI sections and keys, vCard properties), where a locale's own case rules
// (a Turkish dotless i) must not apply.
std::string asciiLowered(std::string_view text);
constexpr char asciiLowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string asciiUppered(std::string_view text);
