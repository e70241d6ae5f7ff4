#include "platform/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/LinkFollowing.h"
#include "platform/ProgramPath.h"
#include "platform/UserFolders.h"
#include "platform/posix/PrivateGroup.h"
#include "text/UiText.h"

namespace {

constexpr const char* ProgramFolderName = "tervalo";

// Creates each missing folder of path, private to the user, as the data folder rules ask.
void createPrivateFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
}

// Whether the folder's group is the user's private group, by the system's user and group lists.
bool isPrivateGroupOfUser(gid_t groupId) {
    const passwd* user = ::getpwuid(::getuid());
    const group* entry = ::getgrgid(groupId);
    if (user == nullptr || entry == nullptr) {
        return false;
    }
    std::vector<std::string> members;
    for (char** member = entry->gr_mem; member != nullptr && *member != nullptr; ++member) {
        members.emplace_back(*member);
    }
    return isPrivateGroup({entry->gr_gid, entry->gr_name, members}, user->pw_gid, user->pw_name);
}

// Whether nobody but the owner may write the folder: a group write bit counts only when the group
// is not the user's private one.
bool nobodyElseMayWrite(const struct stat& info) {
    const bool groupMayWrite = (info.st_mode & S_IWGRP) != 0 && !isPrivateGroupOfUser(info.st_gid);
    return (info.st_mode & S_IWOTH) == 0 && !groupMayWrite;
}

// Whether the mode lets the owner write the folder and nobody else.
bool onlyTheOwnerMayWrite(const struct stat& info) {
    return (info.st_mode & S_IWUSR) != 0 && nobodyElseMayWrite(info);
}

[[noreturn]] void refuseDataFolder(const char* reason, const std::string& folder) {
    throw FileError(withArguments(uiText("DataFolder", reason), {folder}), EACCES);
}

}  // namespace

bool isPrivateGroup(const GroupEntry& group, gid_t userGroup, const std::string& userName) {
    const bool nobodyElse =
        std::all_of(group.members.begin(), group.members.end(),
                    [&](const std::string& member) { return member == userName; });
    return group.id == userGroup && group.name == userName && nobodyElse;
}

std::vector<std::string> systemProgramFolders() {
    std::vector<std::string> folders = {"/bin",       "/sbin",           "/usr/bin",
                                        "/usr/sbin",  "/usr/local/bin",  "/usr/local/sbin",
                                        "/usr/games", "/usr/local/games"};
#ifdef TERVALO_INSTALL_BINDIR
    folders.emplace_back(TERVALO_INSTALL_BINDIR);
#endif
    return folders;
}

bool isOwnProgramFolder(const std::string& folder, const std::vector<std::string>& systemFolders) {
    const std::string plain = withoutTrailingSlash(folder);
    const bool isSystemFolder =
        std::any_of(systemFolders.begin(), systemFolders.end(),
                    [&](const std::string& system) { return isSameFolder(system, plain); });
    struct stat info {};
    // The mode bits are checked as well as the access: root may write any folder, but a
    // folder whose mode says the owner may not write it is not one to keep files in.
    return !isSystemFolder && ::stat(plain.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && onlyTheOwnerMayWrite(info) &&
           ::access(plain.c_str(), W_OK) == 0;
}

void requireOwnDataFolder(const std::string& folder) {
    const std::string plain = withoutTrailingSlash(folder);
    struct stat info {};
    if (::stat(followedLinkTarget(plain).c_str(), &info) != 0) {
        failFileOperation("open", plain, errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        failFileOperation("open", plain, ENOTDIR);
    }
    if (info.st_uid != ::getuid()) {
        refuseDataFolder(UI_TEXT_NOOP("DataFolder",
                                      "The folder \"%1\" that holds the reminder list belongs to "
                                      "another user, so Tervalo neither reads nor writes it. Move "
                                      "it out of the way and start Tervalo again."),
                         plain);
    }
    if (!nobodyElseMayWrite(info)) {
        refuseDataFolder(UI_TEXT_NOOP("DataFolder",
                                      "Others may write the folder \"%1\" that holds the reminder "
                                      "list: they could replace the list or plant links in it, so "
                                      "Tervalo neither reads nor writes it. Make it yours alone "
                                      "with the command\n\n  chmod 700 \"%1\"\n\nand try again."),
                         plain);
    }
}

std::string userDataFolder(const char* xdgDataHome, const std::string& home) {
    return userBaseFolder(xdgDataHome, home, ".local/share") + "/" + ProgramFolderName + "/";
}

std::string dataDirectory() {
    const std::string programFolder = programDirectory();
    const std::string folder = userDataFolder(std::getenv("XDG_DATA_HOME"), homeFolder());
    if (isOwnProgramFolder(programFolder, systemProgramFolders()) &&
        !listMovedFrom(programFolder, folder)) {
        return programFolder;
    }
    createPrivateFolders(withoutTrailingSlash(folder));
    return folder;
}

bool isSameFolder(const std::string& one, const std::string& other) {
    return withoutTrailingSlash(one) == withoutTrailingSlash(other);
}

bool holdsReminders(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno != ENOENT;
    }
    return !S_ISREG(info.st_mode) || info.st_size > 0;
}

// Read without following a link that another user planted and without waiting on a pipe.
std::optional<std::string> ownPlainFileContent(const std::string& path) {
    try {
        requireOwnDataFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::string content;
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      info.st_uid == ::geteuid() && readRemaining(fd, content);
    ::close(fd);
    return read ? std::optional(content) : std::nullopt;
}
