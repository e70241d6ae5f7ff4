/*
 * Transfers whole byte ranges at a given offset of an open file. Both functions first move the
 * descriptor's own file position and then transfer from there, so calls on one descriptor must not
 * overlap.
 */
#include "platform/OpenFile.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"

namespace {

void seekTo(int fd, std::int64_t offset, const std::string& action, const std::string& path) {
    if (::_lseeki64(fd, offset, SEEK_SET) < 0) {
        failFileOperation(action, path, errno);
    }
}

}  // namespace

void readAt(int fd, unsigned char* into, std::size_t size, std::int64_t offset,
            const std::string& path) {
    seekTo(fd, offset, "read", path);
    std::size_t done = 0;
    while (done < size) {
        // The call returns its count as an int, so one piece stays within INT_MAX; a range of 3
        // GiB takes at least two rounds.
        const std::size_t chunk = std::min<std::size_t>(size - done, INT_MAX);
        const int got = ::_read(fd, into + done, static_cast<unsigned>(chunk));
        if (got <= 0) {
            // Reading past the end: the bytes are not there whole.
            failFileOperation("read", path, got < 0 ? errno : ENODATA);
        }
        done += static_cast<std::size_t>(got);
    }
}

void writeAtAndFlush(int fd, const unsigned char* data, std::size_t size, std::int64_t offset,
                     const std::string& path) {
    seekTo(fd, offset, "write", path);
    writeAll(fd, std::string_view(reinterpret_cast<const char*>(data), size), path);
    // The data counts as written only after this flush, so its failure is reported as a failed
    // write.
    if (fileSystemCalls().fsync(fd) != 0) {
        failFileOperation("write", path, errno);
    }
}
