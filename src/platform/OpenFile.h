#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file kept open for reading and writing at given offsets, as the reminder file is. Every step
// goes through the injectable system calls and throws FileError naming the file when it fails.

struct OpenedFile {
    int fd = -1;
    // The system refused writing (no permission, a read-only file system, an immutable file), so
    // the file is open for reading only.
    bool writingRefused = false;
};

// Creates an empty file at path (truncating an existing one) and closes it again; a new file is
// the user's alone (0600), an existing one keeps its mode.
void createEmptyFileAt(const std::string& path);
// Opens path for reading and writing; for reading only when the system refuses writing alone.
// Neither waits on nor keeps a FIFO, a socket, a device or a folder: they are refused.
OpenedFile openForReadingAndWriting(const std::string& path);
// Closes fd; the descriptor is gone even when this throws.
void closeOpenFile(int fd, const std::string& path);
// Closes fd and ignores a failure: for clean-ups that have nothing left to save.
void closeOpenFileQuietly(int fd);
// Reads exactly size bytes at offset; a file that ends before them fails the read.
void readAt(int fd, unsigned char* into, std::size_t size, std::int64_t offset,
            const std::string& path);
// Writes size bytes at offset and makes sure they reached the disk before returning.
void writeAtAndFlush(int fd, const unsigned char* data, std::size_t size, std::int64_t offset,
                     const std::string& path);
