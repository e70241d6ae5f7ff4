#pragma once

#include <optional>
#include <string>

// A signed 32-bit integer from text: optional leading blanks, an optional sign, then decimal
// digits or hexadecimal digits after "$", "x", "X", "0x" or "0X". Anything else (empty text,
// trailing characters, out of range) gives nothing.
std::optional<int> tryStrToInt(const std::string& text);

// The same, throwing ConversionError("'%s' is not a valid integer value") on failure.
int strToInt(const std::string& text);
