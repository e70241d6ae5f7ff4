/*
 * Holds a lock on a file in a folder private to the user, through a descriptor that stays open as
 * long as the object lives. lockFolder checks the folder and returns an empty string when none
 * qualifies, which makes acquire fail before it opens a file.
 */
#include "platform/SingleInstanceLock.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder that belongs to this user alone and is no link: a lock there cannot be taken or
// redirected by someone else.
bool isPrivateFolder(const std::string& path) {
    // The mask 077 picks the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050
    // and is refused.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

std::string lockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0' && isPrivateFolder(runtime)) {
        return runtime;
    }
    const char* temp = std::getenv("TMPDIR");
    const std::string folder = std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") +
                               "/tervalo-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool SingleInstanceLock::acquire(const std::string& name) {
    const std::string folder = lockFolder();
    if (folder.empty()) {
        return false;
    }
    const std::string path = folder + "/" + name + ".lock";
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        return false;
    }
    // With LOCK_NB a lock held elsewhere gives false at once instead of waiting.
    return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}
