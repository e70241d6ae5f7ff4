#include "platform/FileSystemCalls.h"

#include <climits>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/windows/WideText.h"

namespace {

// Files are opened with UTF-16 names, in binary mode (the bytes as they are, no CR LF
// translation) and not inherited by programs that this one starts.
int openFile(const char* path, int flags, mode_t) {
    return ::_wopen(wideText(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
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

FileSystemCalls& fileSystemCalls() {
    static FileSystemCalls calls{openFile, writeFile, ::_commit, ::_close, renameFile};
    return calls;
}
