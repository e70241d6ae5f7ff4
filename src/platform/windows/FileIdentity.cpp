/*
 * Describes the file behind a descriptor, a path or standard output by its volume, index, size and
 * times. The three public functions differ in how they come by a handle and in what a failure
 * does: the first two throw, though a missing path gives nothing, and the last gives nothing.
 * identityOf builds the record for all three.
 */
#include "platform/FileIdentity.h"

#include <cerrno>

#include <io.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/windows/WideText.h"

namespace {

// 100-nanosecond ticks since 1601, as the system counts file times.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// The file's change time (of its content or its attributes); 0 where the file system keeps none.
std::int64_t changeTicks(HANDLE handle) {
    // BY_HANDLE_FILE_INFORMATION has no change time, hence this second query.
    FILE_BASIC_INFO basic{};
    if (!::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) {
        return 0;
    }
    return basic.ChangeTime.QuadPart;
}

FileIdentity identityOf(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info) {
    const std::int64_t ticks =
        (static_cast<std::int64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime;
    const std::int64_t changed = changeTicks(handle);
    // Ticks are split into seconds and nanoseconds: 25,000,003 ticks give 2 seconds and 5,000,003
    // * 100 = 500,000,300 nanoseconds. The seconds count from 1601, not from 1970. High halves are
    // widened before the shift, as a 32-bit value cannot be shifted by 32.
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        (static_cast<std::int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        ticks / TicksPerSecond,
        ticks % TicksPerSecond * 100,
        changed / TicksPerSecond,
        changed % TicksPerSecond * 100};
}

}  // namespace

OpenFileStatus openFileStatus(int fd, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    // The descriptor keeps ownership of this handle, so it is not closed here.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(handle, &info)) {
        failFileOperation("read", path, lastSystemError());
    }
    // The second value reflects the read-only mark alone and says nothing about access rights.
    return {identityOf(handle, info), (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0,
            ::GetFileType(handle) == FILE_TYPE_DISK &&
                (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0};
}

// Works for folders too, which CreateFileW opens only with FILE_FLAG_BACKUP_SEMANTICS;
// writesSameFile relies on that.
std::optional<FileIdentity> fileIdentityAt(const std::string& path) {
    // Opening for no access at all reads the file's information without disturbing anyone.
    const HANDLE handle = ::CreateFileW(
        wideText(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = lastSystemError();
        if (error == ENOENT) {
            return std::nullopt;
        }
        failFileOperation("read", path, error);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(handle, &info);
    // Saved before CloseHandle can replace it; it has a meaning only when the query failed.
    const int error = lastSystemError();
    const FileIdentity identity = known ? identityOf(handle, info) : FileIdentity{};
    ::CloseHandle(handle);
    if (!known) {
        failFileOperation("read", path, error);
    }
    return identity;
}

std::optional<FileIdentity> standardOutputIdentity() {
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    BY_HANDLE_FILE_INFORMATION info{};
    // A process without a standard output gets a null handle, and a failed lookup the invalid one.
    // The handle belongs to the process and stays open.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        !::GetFileInformationByHandle(handle, &info)) {
        return std::nullopt;
    }
    return identityOf(handle, info);
}
