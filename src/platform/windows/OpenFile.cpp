#include "platform/OpenFile.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"

namespace {

// The refusals of an open for writing after which the file may still be read: a read-only
// file, a read-only medium.
bool refusesOnlyWriting(int systemError) {
    return systemError == EACCES || systemError == EROFS || systemError == EPERM;
}

void seekTo(int fd, std::int64_t offset, const std::string& action, const std::string& path) {
    if (::_lseeki64(fd, offset, SEEK_SET) < 0) {
        failFileOperation(action, path, errno);
    }
}

}  // namespace

void createEmptyFileAt(const std::string& path) {
    const int fd = fileSystemCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    closeOpenFile(fd, path);
}

OpenedFile openForReadingAndWriting(const std::string& path) {
    auto& calls = fileSystemCalls();
    OpenedFile opened{calls.open(path.c_str(), O_RDWR, 0), false};
    opened.writingRefused = opened.fd < 0 && refusesOnlyWriting(errno);
    if (opened.writingRefused) {
        opened.fd = calls.open(path.c_str(), O_RDONLY, 0);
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
    seekTo(fd, offset, "read", path);
    std::size_t done = 0;
    while (done < size) {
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
    if (fileSystemCalls().fsync(fd) != 0) {
        failFileOperation("write", path, errno);
    }
}
