#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// The whole content of a regular file, read in one go. Throws FileError when the file cannot be
// opened or read, or is a folder, a device, a FIFO or a socket (which it neither waits on nor
// reads).
std::string readFileContent(const std::string& path);

// Appends what is left to read of the open file fd to content, until content holds most bytes.
// False, with errno set, when a read fails.
bool readRemaining(int fd, std::string& content,
                   std::size_t most = std::numeric_limits<std::size_t>::max());

// Reads at most size bytes of the open file fd into buffer, once: the number read, 0 at the end
// of the file, less than 0 with errno set when the read fails. One per system.
long readSome(int fd, char* buffer, std::size_t size);

// Writes all of content to the open file fd, the file at path. Throws FileError when a write
// fails or the disk takes no more.
void writeAll(int fd, std::string_view content, const std::string& path);
