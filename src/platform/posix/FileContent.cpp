/*
 * Reads once from a descriptor, starting over only when a signal interrupted the call.
 */
#include "platform/FileContent.h"

#include <cerrno>

#include <unistd.h>

long readSome(int fd, char* buffer, std::size_t size) {
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}
