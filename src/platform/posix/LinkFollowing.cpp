#include "platform/LinkFollowing.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/UiText.h"
#include "platform/UserFolders.h"
#include "platform/posix/LinkRule.h"

namespace {

// More links than this in a row are taken for a loop, as the system does.
constexpr int MostLinksFollowed = 40;

[[noreturn]] void refuseLink(const std::string& link) {
    throw FileError(
        withArguments(uiText("FileError", "Cannot follow \"%1\": it is a link that is not yours"),
                      {link}),
        EACCES);
}

// The link's status, or nothing when path is no link (or nothing at all).
std::optional<struct stat> linkStatus(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return std::nullopt;
    }
    return status;
}

void requireFollowable(const std::string& link, const struct stat& status) {
    const std::string folder = folderOf(link);
    struct stat folderStatus {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderStatus) != 0) {
        failFileOperation("follow", link, errno);
    }
    if (!mayFollowLink(status.st_uid, folderStatus.st_uid, folderStatus.st_mode, ::geteuid())) {
        refuseLink(link);
    }
}

}  // namespace

bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t user) {
    return linkOwner == user ||
           (linkOwner == folderOwner && (folderMode & (S_IWGRP | S_IWOTH)) == 0);
}

std::string followedLinkTarget(const std::string& path) {
    std::string current = path;
    for (int link = 0; link < MostLinksFollowed; ++link) {
        const auto status = linkStatus(current);
        if (!status) {
            return current;
        }
        requireFollowable(current, *status);
        std::error_code error;
        const std::string next = std::filesystem::read_symlink(current, error).string();
        if (error) {
            return current;
        }
        current = next.starts_with('/') ? next : folderOf(current) + next;
    }
    return current;
}

void requireOwnDataFile(const std::string& path) {
    const auto status = linkStatus(path);
    if (status && status->st_uid != ::geteuid()) {
        refuseLink(path);
    }
    followedLinkTarget(path);
}
