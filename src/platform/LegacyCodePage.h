#pragma once

#include <optional>
#include <string>
#include <string_view>

// The 8-bit code page that Windows programs write text files in when they write no UTF-8: the
// system's ANSI code page on Windows (Windows-1252 where that is UTF-8), Windows-1252 elsewhere,
// which is what such files from Western Windows systems hold.

// The bytes as UTF-8; nothing when they are no text of the code page.
std::optional<std::string> legacyCodePageToUtf8(std::string_view bytes);

// The UTF-8 text in the code page; nothing when it holds a character the code page has no byte
// for.
std::optional<std::string> utf8ToLegacyCodePage(std::string_view text);
