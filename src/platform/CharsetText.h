#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text in a character set named as mail and contact cards name it ("Shift_JIS", "ISO-8859-2",
// "windows-1251", "KOI8-R", "Big5"), as UTF-8, through the system's converters. Nothing when the
// system knows no character set of that name. Bytes the character set does not define come out
// as a replacement character.
std::optional<std::string> charsetTextToUtf8(std::string_view charset, std::string_view bytes);
