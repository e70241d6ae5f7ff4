/*
 * Turns stat results into identities made of device, inode, size and the modification and change
 * times. An open descriptor, a path and standard output all go through the same conversion, so
 * their results can be compared field by field.
 */
#include "platform/FileIdentity.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"

namespace {

FileIdentity identityOf(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::int64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_mtim.tv_sec),
                        static_cast<std::int64_t>(status.st_mtim.tv_nsec),
                        static_cast<std::int64_t>(status.st_ctim.tv_sec),
                        static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

}  // namespace

OpenFileStatus openFileStatus(int fd, const std::string& path) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failFileOperation("read", path, errno);
    }
    // 0222 covers the write bits of owner, group and others: mode 0444 gives false and 0644 true,
    // whatever the caller's own rights are.
    return {identityOf(status), (status.st_mode & 0222) != 0, S_ISREG(status.st_mode)};
}

std::optional<FileIdentity> fileIdentityAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A missing name, or a file where a folder should be, means no identity; any other error
        // is a failure.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        failFileOperation("read", path, errno);
    }
    return identityOf(status);
}

std::optional<FileIdentity> standardOutputIdentity() {
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0) {
        return std::nullopt;
    }
    return identityOf(status);
}
