#include "ini/PrivateProfile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/Errors.h"
#include "platform/LinkFollowing.h"
#include "platform/RegularFileOpen.h"

namespace {

long long nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

// Opens the file for reading; -1 with errno set, and the reason in refusal when it is a link
// that must not be followed.
int openForReading(const std::string& path, std::string& refusal) {
    try {
        requireOwnDataFile(path);
    } catch (const FileError& error) {
        refusal = error.what();
        errno = error.systemError();
        return -1;
    }
    // Not blocking: a named pipe planted at the path must not stop the program.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

int PrivateProfile::openAndDescribe(const std::string& path, FileState& state) {
    const int fd = openForReading(path, state.refusal);
    struct stat status {};
    if (fd < 0) {
        state.exists = errno != ENOENT;
        state.openError = state.exists ? errno : 0;
    } else if (::fstat(fd, &status) != 0) {
        state.exists = true;
        state.openError = errno;
    } else if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        // A FIFO's or a device's reads may never end (a folder's read fails at once).
        state.exists = true;
        state.openError = EINVAL;
        state.refusal = notRegularFileMessage(path);
    } else {
        state.exists = true;
        state.device = static_cast<unsigned long long>(status.st_dev);
        state.inode = static_cast<unsigned long long>(status.st_ino);
        state.size = static_cast<long long>(status.st_size);
        state.modified = nanoseconds(status.st_mtim);
        state.changed = nanoseconds(status.st_ctim);
    }
    return fd;
}

long long PrivateProfile::fileTimeNow() {
    struct timespec time {};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}
