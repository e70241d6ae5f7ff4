/*
 * Opens a file for reading and describes it in the caller's state. The facts are read through the
 * open descriptor and not the path, so they belong to the very file that was opened, even if the
 * path is given to another file meanwhile.
 */
#include "ini/PrivateProfile.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/FileSystemCalls.h"
#include "platform/windows/WideText.h"

namespace {

// File times count 100-nanosecond ticks.
long long nanoseconds(LARGE_INTEGER ticks) {
    return ticks.QuadPart * 100;
}

struct FileFacts {
    unsigned long long volume = 0;
    unsigned long long index = 0;
    long long size = 0;
    long long modified = 0;
    long long changed = 0;
};

// What the system tells of the open file; false, with errno set, when it will not tell.
bool readFacts(int fd, FileFacts& facts) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    // The change time comes only from the second call. The facts are filled after both succeed, so
    // a failure leaves them all zero.
    if (!::GetFileInformationByHandle(handle, &info) ||
        !::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
        errno = lastSystemError();
        return false;
    }
    facts.volume = info.dwVolumeSerialNumber;
    // The high half is widened before the shift, which would otherwise lose it: halves 1 and 5
    // give 4294967301.
    facts.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    facts.size = (static_cast<long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    facts.modified = nanoseconds(times.LastWriteTime);
    facts.changed = nanoseconds(times.ChangeTime);
    return true;
}

}  // namespace

int PrivateProfile::openAndDescribe(const std::string& path, FileState& state) {
    const int fd = fileSystemCalls().open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) {
        // Only ENOENT means that there is no file, and leaves no error. With EACCES, for instance,
        // the file counts as existing and the reason is kept.
        state.exists = errno != ENOENT;
        state.openError = state.exists ? errno : 0;
    } else {
        FileFacts facts;
        state.exists = true;
        // A failure here still returns the open descriptor, so the caller has to close it whatever
        // openError says.
        state.openError = readFacts(fd, facts) ? 0 : errno;
        state.device = facts.volume;
        state.inode = facts.index;
        state.size = facts.size;
        state.modified = facts.modified;
        state.changed = facts.changed;
    }
    return fd;
}

long long PrivateProfile::fileTimeNow() {
    FILETIME time{};
    ::GetSystemTimePreciseAsFileTime(&time);
    LARGE_INTEGER ticks{};
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = static_cast<LONG>(time.dwHighDateTime);
    return nanoseconds(ticks);
}
