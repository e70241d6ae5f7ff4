#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's wide (UTF-16) texts and the program's UTF-8 ones.

// The UTF-8 text as UTF-16, as the wide system calls take file names and texts.
std::wstring wideText(const std::string& text);

// The UTF-16 text as UTF-8.
std::string utf8Text(const std::wstring& text);

// The bytes of a text in the code page as UTF-8, converted with the flags of
// MultiByteToWideChar; nothing when the system cannot convert them.
std::optional<std::string> codePageTextToUtf8(unsigned codePage, unsigned long flags,
                                              std::string_view bytes);

// A path that the system gave, with its folders separated by "/" as the program writes them.
std::string programPath(const std::wstring& systemPath);

// The system's reason for the last failed call as the C library's error number, so that the
// program's messages read the same whichever call failed.
int lastSystemError();
