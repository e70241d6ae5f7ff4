/*
 * Derives a new file's mode, measures regular files and renames without overwriting. The rename
 * falls back to a hard link followed by an unlink, so both names exist for a moment.
 */
#include "platform/NewFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"

mode_t newFileMode(const std::string& modelPath) {
    struct stat model {};
    if (::stat(modelPath.c_str(), &model) != 0) {
        failFileOperation("open", modelPath, errno);
    }
    // Execute, group and other bits are dropped: a model of 0644 gives 0600, one of 0444 gives
    // 0400.
    return model.st_mode & 0600;
}

std::optional<std::uintmax_t> regularFileSize(const std::string& path) {
    struct stat status {};
    // lstat() does not follow links, so a link gives nothing even when its target is a regular
    // file.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

bool moveWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // A file system that cannot rename without replacing can still take a second name.
    if (errno != EINVAL && errno != ENOSYS) {
        failFileOperation("rename", from, errno);
    }
#endif
    // link() fails with EEXIST rather than replace a name that is taken.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        failFileOperation("rename", from, errno);
    }
    ::unlink(from.c_str());
    return true;
}
