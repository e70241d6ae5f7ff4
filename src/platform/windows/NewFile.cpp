#include "platform/NewFile.h"

#include <cerrno>

#include <fcntl.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/windows/WideText.h"

// The new file takes the access rights of its folder, as every new file on Windows does; the
// model file only has to be there.
bool createEmptyFile(const std::string& path, const std::string& modelPath) {
    if (::GetFileAttributesW(wideText(modelPath).c_str()) == INVALID_FILE_ATTRIBUTES) {
        failFileOperation("open", modelPath, lastSystemError());
    }
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        if (errno == EEXIST) {
            return false;
        }
        failFileOperation("create", path, errno);
    }
    // Nothing was written, so a failing close loses nothing.
    calls.close(fd);
    return true;
}

std::optional<std::uintmax_t> regularFileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(wideText(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return std::nullopt;
    }
    return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}
