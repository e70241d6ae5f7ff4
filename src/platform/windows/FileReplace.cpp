#include "platform/FileReplace.h"

#include <cerrno>
#include <filesystem>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/ScratchFiles.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"

namespace {

// A file marked read-only is refused, as the system's own programs refuse it.
void refuseReadOnly(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(wideText(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        failFileOperation("write", path, EACCES);
    }
}

}  // namespace

// Windows programs do not resolve links themselves: the system follows them.
std::string replacedFilePath(const std::string& path) {
    return path;
}

// A new file takes the access rights of its folder, as every new file on Windows does.
void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const ContentProducer& produce, NewFileAccess) {
    refuseReadOnly(target);
    std::string scratch;
    const int fd = createScratchFileFor(target, folderOf(target) + scratchFileName(scratchPath),
                                        0666, scratch);
    try {
        fillScratchFile(fd, target, produce);
        if (fileSystemCalls().rename(scratch.c_str(), target.c_str()) != 0) {
            failFileOperation("replace", target, errno);
        }
    } catch (...) {
        ::DeleteFileW(wideText(scratch).c_str());
        throw;
    }
}
