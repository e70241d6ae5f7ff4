#pragma once

#include <string>

// Telling files apart by what they are rather than by how their paths read.

enum class FileKind { Missing, Regular, Other };

// What is at path once its links are followed: nothing, a regular file, or something else (a
// folder, a device, a FIFO, a socket). Throws FileError when the system cannot tell.
FileKind fileKind(const std::string& path);

// Whether something is at path once its links are followed (false also when the system will not
// tell).
bool somethingIsAt(const std::string& path);
// Whether the system says that nothing is at path (a dangling link counts as nothing).
bool nothingIsAt(const std::string& path);

// Whether replacing the file at path would replace the file at other: the same file by device
// and inode once links are followed (a hard link too), or, while either does not exist, the same
// name in the same folder.
bool writesSameFile(const std::string& path, const std::string& other);
