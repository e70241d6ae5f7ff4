#include "platform/FileContent.h"

#include <cerrno>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/RegularFile.h"

std::string readFileContent(const std::string& path) {
    return regularFileStart(path, std::numeric_limits<std::size_t>::max());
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
