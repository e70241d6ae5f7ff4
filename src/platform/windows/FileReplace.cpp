#include "platform/FileReplace.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"
#include "platform/ScratchFiles.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"

namespace {

constexpr int ScratchNameTries = 100;

// A file marked read-only is refused, as the system's own programs refuse it.
void refuseReadOnly(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(wideText(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        failFileOperation("write", path, EACCES);
    }
}

int createScratch(const std::string& stem, std::string& path) {
    for (int attempt = 0; attempt < ScratchNameTries; ++attempt) {
        path = newScratchName(stem);
        const int fd = fileSystemCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void fillScratch(int fd, const std::string& path, const std::string& content) {
    auto& calls = fileSystemCalls();
    try {
        writeAll(fd, content, path);
        if (calls.fsync(fd) != 0) {
            failFileOperation("flush", path, errno);
        }
    } catch (...) {
        calls.close(fd);
        throw;
    }
    if (calls.close(fd) != 0) {
        failFileOperation("close", path, errno);
    }
}

}  // namespace

// Windows programs do not resolve links themselves: the system follows them.
std::string replacedFilePath(const std::string& path) {
    return path;
}

void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const std::string& content) {
    refuseReadOnly(target);
    std::string scratch;
    const int fd = createScratch(folderOf(target) + scratchFileName(scratchPath), scratch);
    if (fd < 0) {
        failFileOperation("create", scratch, errno);
    }
    try {
        fillScratch(fd, scratch, content);
        if (fileSystemCalls().rename(scratch.c_str(), target.c_str()) != 0) {
            failFileOperation("replace", target, errno);
        }
    } catch (...) {
        ::DeleteFileW(wideText(scratch).c_str());
        throw;
    }
}
