/*
 * Tells what is at a path and whether two paths lead to one file. Kind and presence come from
 * attributesOf, and the system's last error then separates a missing file from one that cannot be
 * looked at, so no other system call may come between the two. writesSameFile compares file
 * identities, or folders and names where an identity is not to be had.
 */
#include "platform/FileKind.h"

#include <cerrno>
#include <optional>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"

namespace {

// The file's attributes; nothing when nothing is there, or the system will not tell.
std::optional<DWORD> attributesOf(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(wideText(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    return attributes;
}

std::optional<FileIdentity> identityOrNothing(const std::string& path) {
    try {
        // A file that cannot be looked at counts like a missing one, which sends writesSameFile on
        // to the folders and names.
        return fileIdentityAt(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool sameFileOnDisk(const FileIdentity& one, const FileIdentity& other) {
    // A file index is unique only within its volume, so both must match.
    return one.device == other.device && one.inode == other.inode;
}

std::string folderToLookAt(const std::string& path) {
    const std::string folder = folderOf(path);
    // A bare file name has no folder part; "." stands for the current directory, where an empty
    // path could not be opened.
    return folder.empty() ? "." : folder;
}

// File names are compared as the system compares them: ignoring letter case.
bool sameName(const std::string& one, const std::string& other) {
    return ::CompareStringOrdinal(wideText(one).c_str(), -1, wideText(other).c_str(), -1, TRUE) ==
           CSTR_EQUAL;
}

}  // namespace

FileKind fileKind(const std::string& path) {
    const auto attributes = attributesOf(path);
    if (!attributes) {
        const int error = lastSystemError();
        if (error == ENOENT) {
            return FileKind::Missing;
        }
        failFileOperation("use", path, error);
    }
    return (*attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0
               ? FileKind::Regular
               : FileKind::Other;
}

bool writesSameFile(const std::string& path, const std::string& other) {
    const auto pathIdentity = identityOrNothing(path);
    const auto otherIdentity = identityOrNothing(other);
    if (pathIdentity && otherIdentity) {
        return sameFileOnDisk(*pathIdentity, *otherIdentity);
    }
    // A file that is not there yet is the name that a replace would create.
    const auto pathFolder = identityOrNothing(folderToLookAt(path));
    const auto otherFolder = identityOrNothing(folderToLookAt(other));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name:
    // "a/b.txt" and "b.txt" both give "b.txt".
    return pathFolder && otherFolder && sameFileOnDisk(*pathFolder, *otherFolder) &&
           sameName(path.substr(path.rfind('/') + 1), other.substr(other.rfind('/') + 1));
}

bool somethingIsAt(const std::string& path) {
    return attributesOf(path).has_value();
}

bool nothingIsAt(const std::string& path) {
    // This is not the opposite of somethingIsAt: where the system refuses to tell, both return
    // false.
    return !attributesOf(path) && lastSystemError() == ENOENT;
}
