#pragma once

#include <sys/types.h>

// The system calls through which the program changes files. They are reached through this table
// so that a test can make any one step fail and check that no data is lost.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The process-wide table, filled with the real calls.
FileSystemCalls& fileSystemCalls();
