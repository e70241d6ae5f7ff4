/*
 * Reads and writes whole blocks at a given offset of an open file. Reads use pread() and leave the
 * descriptor's position alone, while writes seek first and so move it. A write returns only after
 * fsync() has succeeded.
 */
#include "platform/OpenFile.h"

#include <cerrno>

#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"

void readAt(int fd, unsigned char* into, std::size_t size, std::int64_t offset,
            const std::string& path) {
    std::size_t done = 0;
    while (done < size) {
        // A short read goes on where it stopped: with 100 bytes wanted and 60 got, the next call
        // asks for 40 at offset + 60.
        const ssize_t got = ::pread(fd, into + done, size - done,
                                    static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Reading past the end: the bytes are not there whole.
            failFileOperation("read", path, got < 0 ? errno : ENODATA);
        }
        done += static_cast<std::size_t>(got);
    }
}

void writeAtAndFlush(int fd, const unsigned char* data, std::size_t size, std::int64_t offset,
                     const std::string& path) {
    if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        failFileOperation("write", path, errno);
    }
    writeAll(fd, std::string_view(reinterpret_cast<const char*>(data), size), path);
    if (fileSystemCalls().fsync(fd) != 0) {
        failFileOperation("write", path, errno);
    }
}
