/*
 * Makes scratch names of the form stem, "~" and six random characters, and uses that fixed shape
 * both to create files and to recognise leftovers. A replace can first clear old files with
 * removeStaleScratchFiles, then get an open descriptor from createScratchFile or
 * createScratchFileFor, and hand it to fillScratchFile, which closes it on every path. Failures
 * while creating or filling surface as FileError, while the clean-up ignores what it cannot list
 * or remove.
 */
#include "platform/ScratchFiles.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileReplace.h"
#include "platform/FileSystemCalls.h"
#include "platform/OpenFlags.h"
#include "platform/UserFolders.h"

namespace {

// These letters both build a suffix and check one in isScratchOf, so a change here also changes
// which leftovers are recognised.
constexpr std::string_view ScratchSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t ScratchSuffixLength = 6;
constexpr char ScratchSuffixMark = '~';
constexpr int ScratchNameTries = 100;

std::string randomSuffix() {
    static std::mt19937_64 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, ScratchSuffixLetters.size() - 1);
    std::string suffix(ScratchSuffixLength, ' ');
    for (char& c : suffix) {
        c = ScratchSuffixLetters[letter(random)];
    }
    return suffix;
}

}  // namespace

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
std::string scratchFileName(const std::string& scratchPath) {
    return scratchPath.substr(scratchPath.rfind('/') + 1);
}

std::string newScratchName(const std::string& stem) {
    return stem + ScratchSuffixMark + randomSuffix();
}

bool isScratchOf(const std::string& name, const std::string& scratchName) {
    // The length is compared first, which keeps the index of the mark inside name. For scratchName
    // "notes.new" (9 characters) only names of 9 + 1 + 6 = 16 characters go on, such as
    // "notes.new~aB3xY9".
    if (name.size() != scratchName.size() + 1 + ScratchSuffixLength ||
        !name.starts_with(scratchName) || name[scratchName.size()] != ScratchSuffixMark) {
        return false;
    }
    return name.find_first_not_of(ScratchSuffixLetters, scratchName.size() + 1) ==
           std::string::npos;
}

void removeStaleScratchFiles(const std::string& target, const std::string& scratchPath) {
    std::string folder;
    try {
        folder = folderOf(replacedFilePath(target));
    } catch (const FileError&) {
        // Nothing is removed beyond a link that is not followed.
        return;
    }
    const std::string scratchName = scratchFileName(scratchPath);
    std::error_code error;
    // The names are UTF-8 on every system, whatever the system's own narrow encoding.
    const std::string lookedAt = folder.empty() ? "." : folder;
    std::filesystem::directory_iterator entry(std::u8string(lookedAt.begin(), lookedAt.end()),
                                              error);
    // A listing error ends the loop quietly, and a file that cannot be removed is passed over, so
    // stale files never stop the caller.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        const std::u8string name = entry->path().filename().u8string();
        if (isScratchOf(std::string(name.begin(), name.end()), scratchName) &&
            !entry->is_directory(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

int createScratchFile(const std::string& stem, mode_t mode, std::string& path) {
    for (int attempt = 0; attempt < ScratchNameTries; ++attempt) {
        path = newScratchName(stem);
        // O_EXCL makes the open fail with EEXIST when the name is taken, which is the one error
        // that another random name can cure. Any other error ends the loop at once.
        const int fd = fileSystemCalls().open(
            path.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenNoLink | OpenNotInherited, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    // After a hundred taken names errno is still EEXIST, and path still holds the last name tried.
    failFileOperation("create", path, errno);
}

int createScratchFileFor(const std::string& target, const std::string& stem, mode_t mode,
                         std::string& path) {
    try {
        return createScratchFile(stem, mode, path);
    } catch (const FileError& error) {
        // The system error number is carried over, so only the operation and the file named in the
        // message change.
        failFileOperation("write", target, error.systemError());
    }
}

void fillScratchFile(int fd, const std::string& target, const std::string& content,
                     const std::function<void()>& prepare) {
    // The whole content goes through the producer overload as a single piece, so both forms share
    // the same flushing and closing.
    fillScratchFile(
        fd, target, [&content](const ContentWriter& write) { write(content); }, prepare);
}

void fillScratchFile(int fd, const std::string& target, const ContentProducer& produce,
                     const std::function<void()>& prepare) {
    auto& calls = fileSystemCalls();
    try {
        // This runs before the first byte is written, so a failure here leaves the scratch file
        // empty.
        if (prepare) {
            prepare();
        }
        produce([fd, &target](std::string_view piece) { writeAll(fd, piece, target); });
        if (calls.fsync(fd) != 0) {
            failFileOperation("flush", target, errno);
        }
    } catch (...) {
        calls.close(fd);
        throw;
    }
    // This close stands outside the try block, so that its failure does not lead to a second close
    // of the same descriptor, whose number may already belong to another file.
    if (calls.close(fd) != 0) {
        failFileOperation("close", target, errno);
    }
}
