#include "platform/PrivateProfile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/LinkFollowing.h"

namespace {

// A file changed this shortly before it was read may change again with the same time stamp,
// size and inode (time stamps are coarse, two seconds on some file systems): such a file is read
// again at every read until it is older.
constexpr long long UnsettledNanoseconds = 3'000'000'000LL;

long long nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

long long now() {
    struct timespec time {};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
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

const PrivateProfile::Parsed& PrivateProfile::current() const {
    FileState state;
    const int fd = openForReading(m_path, state.refusal);
    struct stat status {};
    if (fd < 0) {
        state.exists = errno != ENOENT;
        state.openError = state.exists ? errno : 0;
    } else if (::fstat(fd, &status) != 0) {
        state.exists = true;
        state.openError = errno;
    } else {
        state.exists = true;
        state.device = static_cast<unsigned long long>(status.st_dev);
        state.inode = static_cast<unsigned long long>(status.st_ino);
        state.size = static_cast<long long>(status.st_size);
        state.modified = nanoseconds(status.st_mtim);
        state.changed = nanoseconds(status.st_ctim);
    }
    const bool unchanged = m_parsed && m_parsed->state == state &&
                           state.changed < m_parsed->readAt - UnsettledNanoseconds;
    if (!unchanged) {
        std::string bytes;
        if (fd >= 0 && state.openError == 0 && !readRemaining(fd, bytes)) {
            state.openError = errno;
            bytes.clear();
        }
        DecodedIni decoded = decodeIniBytes(bytes);
        m_parsed = Parsed{state, now(), decoded.encoding, IniDocument(decoded.text)};
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return *m_parsed;
}
