#include "platform/FileContent.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/OpenFlags.h"

std::string readFileContent(const std::string& path) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY | OpenNotInherited, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    std::string content;
    if (!readRemaining(fd, content)) {
        const int error = errno;
        calls.close(fd);
        failFileOperation("read", path, error);
    }
    // Nothing was written, so a failing close loses nothing.
    calls.close(fd);
    return content;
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
            failFileOperation("write", path, written < 0 ? errno : ENOSPC);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}
