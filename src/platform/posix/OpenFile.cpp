#include "platform/OpenFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"

namespace {

// The refusals of an open for writing after which the file may still be read: no permission,
// a read-only file system, an immutable file.
bool refusesOnlyWriting(int systemError) {
    return systemError == EACCES || systemError == EROFS || systemError == EPERM;
}

}  // namespace

void createEmptyFileAt(const std::string& path) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    closeOpenFile(fd, path);
}

OpenedFile openForReadingAndWriting(const std::string& path) {
    auto& calls = fileSystemCalls();
    OpenedFile opened{calls.open(path.c_str(), O_RDWR | O_CLOEXEC, 0), false};
    opened.writingRefused = opened.fd < 0 && refusesOnlyWriting(errno);
    if (opened.writingRefused) {
        opened.fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    }
    if (opened.fd < 0) {
        failFileOperation("open", path, errno);
    }
    return opened;
}

void closeOpenFile(int fd, const std::string& path) {
    if (fileSystemCalls().close(fd) != 0) {
        failFileOperation("close", path, errno);
    }
}

void closeOpenFileQuietly(int fd) {
    fileSystemCalls().close(fd);
}

void readAt(int fd, unsigned char* into, std::size_t size, std::int64_t offset,
            const std::string& path) {
    std::size_t done = 0;
    while (done < size) {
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
