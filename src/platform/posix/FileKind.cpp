/*
 * Tells what lies at a path and whether two paths lead to the same file. Two existing files are
 * matched by device and inode, so links and different spellings count as one. When either cannot
 * be examined, the link-free paths are compared by folder and name instead.
 */
#include "platform/FileKind.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "platform/UserFolders.h"

namespace {

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool isSameInode(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The folder that holds path, as a path the system can look at.
std::string folderToLookAt(const std::string& path) {
    const std::string folder = folderOf(path);
    return folder.empty() ? "." : folder;
}

}  // namespace

FileKind fileKind(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Only ENOENT counts as missing; a file standing where a folder should be (ENOTDIR) fails
        // instead.
        if (errno == ENOENT) {
            return FileKind::Missing;
        }
        failFileOperation("use", path, errno);
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

bool writesSameFile(const std::string& path, const std::string& other) {
    const auto pathStatus = statusOf(path);
    const auto otherStatus = statusOf(other);
    if (pathStatus && otherStatus) {
        return isSameInode(*pathStatus, *otherStatus);
    }
    // A file that is not there yet is the name that a replace would create.
    const std::string pathFile = replacedFilePath(path);
    const std::string otherFile = replacedFilePath(other);
    const auto pathFolder = statusOf(folderToLookAt(pathFile));
    const auto otherFolder = statusOf(folderToLookAt(otherFile));
    // Folders are compared by inode and names by spelling: "a/new" and "./a/new" match once folder
    // "a" exists. A folder that cannot be examined gives false.
    return pathFolder && otherFolder && isSameInode(*pathFolder, *otherFolder) &&
           std::filesystem::path(pathFile).filename() ==
               std::filesystem::path(otherFile).filename();
}

bool somethingIsAt(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool nothingIsAt(const std::string& path) {
    // errno means something only after access() has failed, so the order of the tests matters. A
    // lookup refused with EACCES makes both this and somethingIsAt() false.
    return ::access(path.c_str(), F_OK) != 0 && errno == ENOENT;
}
