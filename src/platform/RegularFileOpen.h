#pragma once

#include <cstddef>
#include <string>

// The system side of reading a regular file.

// The open file of the regular file at path, and its size as the system gives it. Opens nothing
// that a read could wait on for ever (a FIFO no one writes, a device). Throws FileError naming the
// file when it cannot be opened or is not a regular file.
int openRegularFile(const std::string& path, std::size_t& size);

// The message of a path that names a folder, a device, a FIFO or a socket.
std::string notRegularFileMessage(const std::string& path);
// Throws the error of a path that names a folder, a device, a FIFO or a socket.
[[noreturn]] void failNotRegularFile(const std::string& path);
