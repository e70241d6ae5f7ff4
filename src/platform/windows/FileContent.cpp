#include "platform/FileContent.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <io.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"

namespace {

constexpr std::size_t ChunkSize = 65536;

}  // namespace

std::string readFileContent(const std::string& path) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY, 0);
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

bool readRemaining(int fd, std::string& content, std::size_t most) {
    char chunk[ChunkSize];
    while (content.size() < most) {
        const int got = ::_read(
            fd, chunk, static_cast<unsigned>(std::min(sizeof chunk, most - content.size())));
        if (got <= 0) {
            return got == 0;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}
