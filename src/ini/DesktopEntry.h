#pragma once

#include <string>

// Desktop Entry files, as freedesktop.org desktops read them for their menus and for starting
// programs at log-in.

// The program as one quoted argument of an Exec line: whatever the path holds (blanks, quotes,
// "$", "`", "\", "%", line breaks), a desktop that reads the line runs exactly that file.
std::string execArgument(const std::string& programPath);

// The log-in start entry of the program at programPath; a disabled entry stays in place but the
// session skips it.
std::string autostartEntryText(const std::string& programPath, bool enabled);
