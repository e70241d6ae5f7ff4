#include "platform/FileReplace.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/LinkFollowing.h"
#include "platform/ScratchFiles.h"
#include "platform/UserFolders.h"

namespace {

// The old file's status; nothing when there is no file yet.
std::optional<struct stat> existingFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return status;
    }
    if (errno != ENOENT) {
        failFileOperation("write", path, errno);
    }
    return std::nullopt;
}

// A file without any write permission is read-only for everyone, the owner and root included.
void refuseReadOnly(const std::string& path, const struct stat& status) {
    if ((status.st_mode & 0222) == 0) {
        failFileOperation("write", path, EACCES);
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        failFileOperation("write", path, errno);
    }
}

// Gives the new file the old one's owner, group and mode. Only the owner may change the owner;
// the mode must stay as private as it was.
void keepProtection(int fd, const std::string& path, const struct stat& old) {
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        failFileOperation("write", path, errno);
    }
}

// Makes the rename itself durable; a folder that cannot be flushed is no reason to fail.
void flushFolder(const std::string& folder) {
    auto& calls = fileSystemCalls();
    const int fd =
        calls.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        calls.fsync(fd);
        calls.close(fd);
    }
}

}  // namespace

std::string replacedFilePath(const std::string& path) {
    return followedLinkTarget(path);
}

void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const ContentProducer& produce, NewFileAccess access) {
    const std::string file = replacedFilePath(target);
    const auto old = existingFile(file);
    if (old) {
        refuseReadOnly(file, *old);
    }
    const std::string folder = folderOf(file);
    std::string scratch;
    // Private until it has the old file's mode.
    const mode_t mode = old || access == NewFileAccess::Private ? 0600 : 0666;
    const int fd = createScratchFileFor(file, folder + scratchFileName(scratchPath), mode, scratch);
    try {
        fillScratchFile(fd, file, produce, [&] {
            if (old) {
                keepProtection(fd, file, *old);
            }
        });
        if (fileSystemCalls().rename(scratch.c_str(), file.c_str()) != 0) {
            failFileOperation("replace", file, errno);
        }
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    flushFolder(folder);
}
