#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/FileSystemCalls.h"
#include "platform/RegularFileOpen.h"

// A folder, a device or a pipe is refused before it is opened, so that no read waits on it; the
// open file is checked again to be a disk file.
int openRegularFile(const std::string& path, std::size_t& size) {
    if (fileKind(path) == FileKind::Other) {
        failNotRegularFile(path);
    }
    const int fd = fileSystemCalls().open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    LARGE_INTEGER bytes{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &bytes)) {
        fileSystemCalls().close(fd);
        failNotRegularFile(path);
    }
    size = static_cast<std::size_t>(bytes.QuadPart);
    return fd;
}

bool isRegularFile(const std::string& path) {
    try {
        return fileKind(path) == FileKind::Regular;
    } catch (const FileError&) {
        return false;
    }
}
