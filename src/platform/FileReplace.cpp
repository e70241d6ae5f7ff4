#include "platform/FileReplace.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"
#include "platform/LinkFollowing.h"
#include "platform/UserFolders.h"

namespace {

constexpr std::string_view ScratchSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t ScratchSuffixLength = 6;
constexpr char ScratchSuffixMark = '~';
constexpr int ScratchNameTries = 100;

std::string fileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string randomSuffix() {
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, ScratchSuffixLetters.size() - 1);
    std::string suffix(ScratchSuffixLength, ' ');
    for (char& c : suffix) {
        c = ScratchSuffixLetters[letter(random)];
    }
    return suffix;
}

bool isScratchOf(const std::string& name, const std::string& scratchName) {
    if (name.size() != scratchName.size() + 1 + ScratchSuffixLength ||
        !name.starts_with(scratchName) || name[scratchName.size()] != ScratchSuffixMark) {
        return false;
    }
    return name.find_first_not_of(ScratchSuffixLetters, scratchName.size() + 1) ==
           std::string::npos;
}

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

// Creates a scratch file of a name nobody else uses, private until its mode is set.
int createScratch(const std::string& stem, bool replacesAFile, std::string& path) {
    const mode_t mode = replacesAFile ? 0600 : 0666;
    for (int attempt = 0; attempt < ScratchNameTries; ++attempt) {
        path = stem + ScratchSuffixMark + randomSuffix();
        const int fd = fileSystemCalls().open(
            path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives the new file the old one's owner, group and mode. Only the owner may change the owner;
// the mode must stay as private as it was.
void keepProtection(int fd, const std::string& path, const struct stat& old) {
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        failFileOperation("write", path, errno);
    }
}

void fillScratch(int fd, const std::string& path, const std::optional<struct stat>& old,
                 const std::string& content) {
    auto& calls = fileSystemCalls();
    try {
        if (old) {
            keepProtection(fd, path, *old);
        }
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
                     const std::string& content) {
    const std::string file = replacedFilePath(target);
    const auto old = existingFile(file);
    if (old) {
        refuseReadOnly(file, *old);
    }
    const std::string folder = folderOf(file);
    std::string scratch;
    const int fd = createScratch(folder + fileNameOf(scratchPath), old.has_value(), scratch);
    if (fd < 0) {
        failFileOperation("create", scratch, errno);
    }
    try {
        fillScratch(fd, scratch, old, content);
        if (fileSystemCalls().rename(scratch.c_str(), file.c_str()) != 0) {
            failFileOperation("replace", file, errno);
        }
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    flushFolder(folder);
}

void removeStaleScratchFiles(const std::string& target, const std::string& scratchPath) {
    std::string folder;
    try {
        folder = folderOf(replacedFilePath(target));
    } catch (const FileError&) {
        // Nothing is removed beyond a link that is not followed.
        return;
    }
    const std::string scratchName = fileNameOf(scratchPath);
    std::error_code error;
    std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (isScratchOf(entry->path().filename().string(), scratchName) &&
            !entry->is_directory(ignored)) {
            ::unlink(entry->path().c_str());
        }
    }
}
