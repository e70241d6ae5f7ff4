#pragma once

#include <string>

// A path as a message shows it to the user: with the system's folder separators ("\" on
// Windows, where the program itself writes "/").
std::string shownPath(const std::string& path);
