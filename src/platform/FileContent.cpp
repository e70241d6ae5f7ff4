#include "platform/FileContent.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"

namespace {

constexpr std::size_t ChunkSize = 65536;

[[noreturn]] void fail(const std::string& action, const std::string& path, int error) {
    throw FileError(fileErrorMessage(action, path, error));
}

}  // namespace

std::string readFileContent(const std::string& path) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        fail("open", path, errno);
    }
    std::string content;
    if (!readRemaining(fd, content)) {
        const int error = errno;
        calls.close(fd);
        fail("read", path, error);
    }
    // Nothing was written, so a failing close loses nothing.
    calls.close(fd);
    return content;
}

bool readRemaining(int fd, std::string& content) {
    char chunk[ChunkSize];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
}
