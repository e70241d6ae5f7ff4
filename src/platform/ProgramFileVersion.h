#pragma once

#include <string>

// The file version recorded in the program file at path, as "major.minor.release.build", or the
// empty text when the file carries no version or cannot be read. The version is read from the
// file itself, so a replaced program file answers with its own version.
std::string GetFileVersionText(const std::string& path);
