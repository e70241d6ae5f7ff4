#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252, the 8-bit code page of text written by Windows programs in Western languages.

// The character a byte stands for. The five bytes the code page leaves undefined stand for the C1
// control of the same number, as Windows itself maps them, so no byte is lost.
char32_t windows1252CodePoint(unsigned char byte);

// The bytes as UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);

// The UTF-8 text in Windows-1252; nothing when it holds a character the code page has no byte
// for, or is no UTF-8.
std::optional<std::string> utf8ToWindows1252(std::string_view text);
