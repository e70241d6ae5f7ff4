#pragma once

#include <string>
#include <string_view>

// The whole content of a file, read in one go. Throws FileError when the file cannot be opened
// or read.
std::string readFileContent(const std::string& path);

// Appends what is left to read of the open file fd to content. False, with errno set, when a
// read fails.
bool readRemaining(int fd, std::string& content);

// Writes all of content to the open file fd, the file at path. Throws FileError when a write
// fails or the disk takes no more.
void writeAll(int fd, std::string_view content, const std::string& path);
