#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/OpenFlags.h"
#include "platform/windows/WideText.h"

namespace {

// How an open's flags create or find the file.
DWORD creationOf(int flags) {
    if ((flags & _O_CREAT) != 0) {
        if ((flags & _O_EXCL) != 0) {
            return CREATE_NEW;
        }
        return (flags & _O_TRUNC) != 0 ? CREATE_ALWAYS : OPEN_ALWAYS;
    }
    return (flags & _O_TRUNC) != 0 ? TRUNCATE_EXISTING : OPEN_EXISTING;
}

DWORD accessOf(int flags) {
    switch (flags & (_O_RDONLY | _O_WRONLY | _O_RDWR)) {
        case _O_WRONLY:
            return GENERIC_WRITE;
        case _O_RDWR:
            return GENERIC_READ | GENERIC_WRITE;
        default:
            return GENERIC_READ;
    }
}

// The system's reason for a failed open; a folder in the file's place reads as one, as it does
// on other systems, rather than as a refusal.
int openError(const std::wstring& path) {
    const int error = lastSystemError();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const bool isFolder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return error == EACCES && isFolder ? EISDIR : error;
}

// Files are opened with UTF-16 names and the bytes as they are (no CR LF translation), not
// inherited by programs that this one starts, and shared for deleting and renaming too: another
// program may replace or remove a file that this one keeps open, as on other systems, and the
// program sees that the file is no longer the one it opened.
int openFile(const char* path, int flags, mode_t) {
    const std::wstring name = wideText(path);
    const HANDLE handle = ::CreateFileW(name.c_str(), accessOf(flags),
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, creationOf(flags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = openError(name);
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                     (flags & (_O_RDONLY | _O_WRONLY | _O_RDWR)) | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
    }
    return fd;
}

ssize_t writeFile(int fd, const void* data, size_t size) {
    return ::_write(fd, data, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}

// Replaces an existing file with ReplaceFileW, which keeps the old file's attributes and
// access rights; puts a new one in place with a write-through move.
int renameFile(const char* from, const char* to) {
    const std::wstring source = wideText(from);
    const std::wstring target = wideText(to);
    if (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr)) {
        return 0;
    }
    if (::MoveFileExW(source.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    errno = lastSystemError();
    return -1;
}

}  // namespace

const int OpenNotInherited = 0;
const int OpenNoLink = 0;
const int OpenNoWait = 0;

FileSystemCalls& fileSystemCalls() {
    static FileSystemCalls calls{openFile, writeFile, ::_commit, ::_close, renameFile};
    return calls;
}
