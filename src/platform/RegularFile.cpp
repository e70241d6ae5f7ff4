#include "platform/RegularFile.h"

#include <cerrno>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"
#include "platform/RegularFileOpen.h"
#include "platform/ShownPath.h"
#include "text/UiText.h"

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t MiB = 1024 * 1024;
    return bytes % MiB == 0
               ? withArguments(uiText("FileError", "%1 MiB"), {std::to_string(bytes / MiB)})
               : withArguments(uiText("FileError", "%1 bytes"), {std::to_string(bytes)});
}

[[noreturn]] void failTooLarge(const std::string& path, std::size_t limit) {
    throw FileError(withArguments(uiText("FileError", "Cannot read \"%1\": it is larger than %2"),
                                  {shownPath(path), sizeText(limit)}),
                    EFBIG);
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

std::string notRegularFileMessage(const std::string& path) {
    return withArguments(uiText("FileError",
                                "Cannot read \"%1\": it is not a regular file but a "
                                "folder, a device, a FIFO or a socket"),
                         {shownPath(path)});
}

void failNotRegularFile(const std::string& path) {
    throw FileError(notRegularFileMessage(path), EINVAL);
}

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
