/*
 * Lets one process at a time hold a named lock, by an exclusive flock on a file in a folder
 * private to the user. acquire gets the file's path from lockFilePath, which asks lockFolder: the
 * override from the environment comes first, then the runtime folder, then one made below the home
 * folder. The lock lasts as long as the open descriptor in m_held, which the destructor closes.
 */
#include "platform/SingleInstanceLock.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "text/UiText.h"

namespace {

// The folder in the home directory, below the place such state usually lives.
const char* const HomeLockFolderParts[] = {".local", "state", "tervalo"};

// Throws unless path is a folder of this user alone and no link: a lock there cannot be taken
// or redirected by someone else.
void requirePrivateFolder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        failFileOperation("use", path, errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        failFileOperation("use", path, S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR);
    }
    // 077 covers all rights of group and others: mode 0700 passes, while 0750 leaves 050 and is
    // refused.
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        throw FileError(withArguments(
            uiText("FileError",
                   "Cannot use \"%1\": the folder must belong to you alone (mode 0700)"),
            {path}));
    }
}

bool isPrivateFolder(const std::string& path) {
    try {
        requirePrivateFolder(path);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::string accountHomeFolder() {
    const passwd* entry = ::getpwuid(::getuid());
    // HOME is not consulted. A home that is not an absolute path is refused, as it would depend on
    // the current directory.
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir != '/') {
        throw FileError(
            uiText("FileError", "Cannot find your home folder in the password database"));
    }
    return entry->pw_dir;
}

std::string homeLockFolder() {
    std::string folder = accountHomeFolder();
    for (const char* part : HomeLockFolderParts) {
        folder += "/";
        folder += part;
        // EEXIST is also the answer when a plain file is in the way; the next mkdir or the final
        // check then fails on it.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            failFileOperation("use", folder, errno);
        }
    }
    requirePrivateFolder(folder);
    return folder;
}

}  // namespace

std::string lockFolder() {
    if (const char* override = std::getenv(LockFolderOverride)) {
        // An unsuitable override throws instead of falling back, unlike the runtime folder below.
        requirePrivateFolder(override);
        return override;
    }
    const std::string runtime = "/run/user/" + std::to_string(::getuid());
    return isPrivateFolder(runtime) ? runtime : homeLockFolder();
}

std::string lockFilePath(const std::string& name) {
    return lockFolder() + "/" + name + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_held >= 0) {
        ::close(static_cast<int>(m_held));
    }
}

SingleInstanceLock::Result SingleInstanceLock::acquire(const std::string& name) {
    m_failure.clear();
    std::string path;
    try {
        path = lockFilePath(name);
    } catch (const FileError& error) {
        m_failure = error.what();
        return Result::Failed;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Stored before the lock is tried, so that the destructor closes the descriptor when locking
    // fails too; the -1 of a failed open is skipped there.
    m_held = fd;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return Result::Acquired;
    }
    // errno still comes from flock here, so no other call may come in between. EWOULDBLOCK means
    // that another open of the file holds the lock.
    if (fd >= 0 && errno == EWOULDBLOCK) {
        return Result::HeldElsewhere;
    }
    m_failure = fileErrorMessage("lock", path, errno);
    return Result::Failed;
}
