/*
 * Passes the read to the C runtime, which returns 0 at the end of the file and -1 on failure.
 */
#include "platform/FileContent.h"

#include <io.h>

long readSome(int fd, char* buffer, std::size_t size) {
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}
