#include "platform/LinkFollowing.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/UserFolders.h"
#include "platform/posix/LinkRule.h"
#include "text/UiText.h"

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

// The names of a path, without the empty ones and ".".
std::deque<std::string> pathNames(const std::string& path) {
    std::deque<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = slash + 1;
    }
    return names;
}

std::string joinedName(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// The folder above a path without links; above "/" is "/" itself, and a relative path that has
// nothing left to take off goes up from where it starts.
std::string parentOf(const std::string& reached) {
    const std::size_t slash = reached.rfind('/');
    const std::string last = slash == std::string::npos ? reached : reached.substr(slash + 1);
    if (reached.empty() || last == "..") {
        return joinedName(reached, "..");
    }
    if (slash == std::string::npos) {
        return "";
    }
    return slash == 0 ? "/" : reached.substr(0, slash);
}

}  // namespace

bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t user) {
    return linkOwner == user ||
           (linkOwner == folderOwner && (folderMode & (S_IWGRP | S_IWOTH)) == 0);
}

std::string followedLinkTarget(const std::string& path) {
    std::deque<std::string> left = pathNames(path);
    // The part of the path walked so far, free of links: ".." can be taken off it by its name.
    std::string reached = path.starts_with('/') ? "/" : "";
    int linksFollowed = 0;
    while (!left.empty()) {
        const std::string name = std::move(left.front());
        left.pop_front();
        if (name == "..") {
            reached = parentOf(reached);
            continue;
        }
        const std::string next = joinedName(reached, name);
        const auto status = linkStatus(next);
        std::error_code error;
        const std::string target =
            status ? std::filesystem::read_symlink(next, error).string() : std::string();
        if (!status || error) {
            reached = next;
            continue;
        }
        // A link anywhere on the way, not only the last name, may have been planted.
        requireFollowable(next, *status);
        if (++linksFollowed > MostLinksFollowed) {
            failFileOperation("follow", path, ELOOP);
        }
        std::deque<std::string> targetNames = pathNames(target);
        left.insert(left.begin(), targetNames.begin(), targetNames.end());
        if (target.starts_with('/')) {
            reached.assign(1, '/');
        }
    }
    // A path without links is given back as it was written.
    return linksFollowed == 0 ? path : reached;
}

void requireOwnDataFile(const std::string& path) {
    const auto status = linkStatus(path);
    if (status && status->st_uid != ::geteuid()) {
        refuseLink(path);
    }
    followedLinkTarget(path);
}
