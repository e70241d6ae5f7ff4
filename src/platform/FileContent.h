#pragma once

#include <string>

// The whole content of a file, read in one go. Throws FileError when the file cannot be opened
// or read.
std::string readFileContent(const std::string& path);
