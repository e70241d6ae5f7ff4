#include "platform/PrivateProfile.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"
#include "platform/windows/WideText.h"

namespace {

// A file changed this shortly before it was read may change again with the same time stamp,
// size and file index (time stamps are coarse, two seconds on FAT): such a file is read again at
// every read until it is older.
constexpr long long UnsettledNanoseconds = 3'000'000'000LL;

// File times count 100-nanosecond ticks.
long long nanoseconds(LARGE_INTEGER ticks) {
    return ticks.QuadPart * 100;
}

long long now() {
    FILETIME time{};
    ::GetSystemTimePreciseAsFileTime(&time);
    LARGE_INTEGER ticks{};
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = static_cast<LONG>(time.dwHighDateTime);
    return nanoseconds(ticks);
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
    if (!::GetFileInformationByHandle(handle, &info) ||
        !::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
        errno = lastSystemError();
        return false;
    }
    facts.volume = info.dwVolumeSerialNumber;
    facts.index = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    facts.size = (static_cast<long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    facts.modified = nanoseconds(times.LastWriteTime);
    facts.changed = nanoseconds(times.ChangeTime);
    return true;
}

}  // namespace

const PrivateProfile::Parsed& PrivateProfile::current() const {
    FileState state;
    const int fd = fileSystemCalls().open(m_path.c_str(), O_RDONLY, 0);
    if (fd < 0) {
        state.exists = errno != ENOENT;
        state.openError = state.exists ? errno : 0;
    } else {
        FileFacts facts;
        state.exists = true;
        state.openError = readFacts(fd, facts) ? 0 : errno;
        state.device = facts.volume;
        state.inode = facts.index;
        state.size = facts.size;
        state.modified = facts.modified;
        state.changed = facts.changed;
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
        fileSystemCalls().close(fd);
    }
    return *m_parsed;
}
