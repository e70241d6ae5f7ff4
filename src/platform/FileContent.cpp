/*
 * Reads and writes whole contents over system calls that may transfer less than asked, so both
 * loops go on from where the last call stopped.
 */
#include "platform/FileContent.h"

#include <algorithm>
#include <cerrno>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/RegularFile.h"

std::string readFileContent(const std::string& path) {
    return regularFileStart(path, std::numeric_limits<std::size_t>::max());
}

bool readRemaining(int fd, std::string& content, std::size_t most) {
    constexpr std::size_t ChunkSize = 65536;
    char chunk[ChunkSize];
    while (content.size() < most) {
        // The request shrinks near the limit: with most at 100000, the second asks for 34464 bytes
        // after a full first chunk.
        const long got = readSome(fd, chunk, std::min(sizeof chunk, most - content.size()));
        if (got <= 0) {
            return got == 0;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

void writeAll(int fd, std::string_view content, const std::string& path) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = fileSystemCalls().write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk instead of
            // being retried forever.
            failFileOperation("write", path, written < 0 ? errno : ENOSPC);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}
