/*
 * Hands out a reference to one shared table of system calls, built on the first call.
 */
#include "platform/FileSystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "platform/OpenFlags.h"

namespace {

// open() is variadic; this gives it fixed parameters.
int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

}  // namespace

const int OpenNotInherited = O_CLOEXEC;
const int OpenNoLink = O_NOFOLLOW;
const int OpenNoWait = O_NONBLOCK | O_NOCTTY;

FileSystemCalls& fileSystemCalls() {
    static FileSystemCalls calls{openFile, ::write, ::fsync, ::close, ::rename};
    return calls;
}
