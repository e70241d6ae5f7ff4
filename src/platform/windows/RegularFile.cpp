#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileKind.h"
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

// The open file of a regular file at path, and its size. A folder, a device or a pipe is
// refused before it is opened, so that no read waits on it.
int openRegularFile(const std::string& path, std::size_t& size) {
    if (fileKind(path) == FileKind::Other) {
        throw FileError("Cannot read \"" + path +
                            "\": it is not a regular file but a folder, a device, a FIFO or a "
                            "socket",
                        EINVAL);
    }
    const int fd = fileSystemCalls().open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    LARGE_INTEGER bytes{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &bytes)) {
        fileSystemCalls().close(fd);
        throw FileError("Cannot read \"" + path + "\": it is not a regular file", EINVAL);
    }
    size = static_cast<std::size_t>(bytes.QuadPart);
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
    try {
        return fileKind(path) == FileKind::Regular;
    } catch (const FileError&) {
        return false;
    }
}
