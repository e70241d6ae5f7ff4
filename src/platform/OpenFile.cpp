#include "platform/OpenFile.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "platform/FileSystemCalls.h"
#include "platform/OpenFlags.h"
#include "platform/RegularFileOpen.h"

namespace {

// The refusals of an open for writing after which the file may still be read: no permission, a
// read-only file or file system, an immutable file.
bool refusesOnlyWriting(int systemError) {
    return systemError == EACCES || systemError == EROFS || systemError == EPERM;
}

// Closes fd and refuses it unless it is a regular file: a FIFO, a socket or a device at a data
// file's path would hold every read or write of it, or take the data away.
void requireRegularFile(int fd, const std::string& path) {
    bool regular = false;
    try {
        regular = openFileStatus(fd, path).regular;
    } catch (const FileError&) {
        closeOpenFileQuietly(fd);
        throw;
    }
    if (!regular) {
        closeOpenFileQuietly(fd);
        failNotRegularFile(path);
    }
}

}  // namespace

void createEmptyFileAt(const std::string& path) {
    const int fd = fileSystemCalls().open(
        path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | OpenNotInherited | OpenNoWait, 0600);
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    requireRegularFile(fd, path);
    closeOpenFile(fd, path);
}

OpenedFile openForReadingAndWriting(const std::string& path) {
    auto& calls = fileSystemCalls();
    OpenedFile opened{calls.open(path.c_str(), O_RDWR | OpenNotInherited | OpenNoWait, 0), false};
    opened.writingRefused = opened.fd < 0 && refusesOnlyWriting(errno);
    if (opened.writingRefused) {
        opened.fd = calls.open(path.c_str(), O_RDONLY | OpenNotInherited | OpenNoWait, 0);
    }
    if (opened.fd < 0) {
        failFileOperation("open", path, errno);
    }
    requireRegularFile(opened.fd, path);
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
