#pragma once

#include <string>

// Whether path names a plain file (after its links): not a folder, a named pipe, a socket or a
// device, which a reader could wait on for ever or read without end. Opens nothing.
bool isRegularFile(const std::string& path);
