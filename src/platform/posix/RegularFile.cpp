#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t MiB = 1024 * 1024;
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB"
                            : std::to_string(bytes) + " bytes";
}

[[noreturn]] void failTooLarge(const std::string& path, std::size_t limit) {
    throw FileError("Cannot read \"" + path + "\": it is larger than " + sizeText(limit), EFBIG);
}

// The open file of a regular file at path, and its size as the system gives it. O_NONBLOCK makes
// the open of a FIFO return at once instead of waiting for a writer.
int openRegularFile(const std::string& path, std::size_t& size) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        calls.close(fd);
        failFileOperation("read", path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        calls.close(fd);
        throw FileError("Cannot read \"" + path +
                            "\": it is not a regular file but a folder, a device, a FIFO or a "
                            "socket",
                        EINVAL);
    }
    size = static_cast<std::size_t>(status.st_size);
    return fd;
}

// Reads until the file ends or content holds most bytes. Closes fd; throws when a read fails.
std::string readAndClose(int fd, const std::string& path, std::size_t most) {
    std::string content;
    if (!readRemaining(fd, content, most)) {
        const int error = errno;
        fileSystemCalls().close(fd);
        failFileOperation("read", path, error);
    }
    // Nothing was written, so a failing close loses nothing.
    fileSystemCalls().close(fd);
    return content;
}

}  // namespace

std::string readRegularFile(const std::string& path, std::size_t limit) {
    std::size_t size = 0;
    const int fd = openRegularFile(path, size);
    // A file that says it is too large is not read at all. One that grows while it is read, or
    // says less than it holds (as the files of /proc), stops one byte past the limit.
    if (size > limit) {
        fileSystemCalls().close(fd);
        failTooLarge(path, limit);
    }
    std::string content = readAndClose(fd, path, limit + 1);
    if (content.size() > limit) {
        failTooLarge(path, limit);
    }
    return content;
}

std::string regularFileStart(const std::string& path, std::size_t count) {
    std::size_t size = 0;
    return readAndClose(openRegularFile(path, size), path, count);
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
