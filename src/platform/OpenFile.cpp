#include "platform/OpenFile.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/OpenFlags.h"

namespace {

// The refusals of an open for writing after which the file may still be read: no permission, a
// read-only file or file system, an immutable file.
bool refusesOnlyWriting(int systemError) {
    return systemError == EACCES || systemError == EROFS || systemError == EPERM;
}

}  // namespace

void createEmptyFileAt(const std::string& path) {
    const int fd =
        fileSystemCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | OpenNotInherited, 0600);
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    closeOpenFile(fd, path);
}

OpenedFile openForReadingAndWriting(const std::string& path) {
    auto& calls = fileSystemCalls();
    OpenedFile opened{calls.open(path.c_str(), O_RDWR | OpenNotInherited, 0), false};
    opened.writingRefused = opened.fd < 0 && refusesOnlyWriting(errno);
    if (opened.writingRefused) {
        opened.fd = calls.open(path.c_str(), O_RDONLY | OpenNotInherited, 0);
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
