#pragma once

#include <cstddef>
#include <string>

// Reading files that the user names, which may be anything: a FIFO that no one writes, a device
// that never ends, a folder. Each is opened without waiting and read only when it is a regular
// file, so that a read neither hangs nor runs out of memory.

// The whole content of the regular file at path. Throws FileError, naming the file, when it
// cannot be opened or read, is not a regular file, or holds more than limit bytes.
std::string readRegularFile(const std::string& path, std::size_t limit);

// The first count bytes of the regular file at path (all of it when it is shorter). Throws as
// readRegularFile does.
std::string regularFileStart(const std::string& path, std::size_t count);

// Whether path names a plain file (after its links): not a folder, a named pipe, a socket or a
// device, which a reader could wait on for ever or read without end. Opens nothing.
bool isRegularFile(const std::string& path);
