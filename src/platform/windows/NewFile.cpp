#include "platform/NewFile.h"

#include <windows.h>

#include "platform/Errors.h"
#include "platform/windows/WideText.h"

// The new file takes the access rights of its folder, as every new file on Windows does; the
// model file only has to be there.
mode_t newFileMode(const std::string& modelPath) {
    if (::GetFileAttributesW(wideText(modelPath).c_str()) == INVALID_FILE_ATTRIBUTES) {
        failFileOperation("open", modelPath, lastSystemError());
    }
    return 0666;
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

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::MoveFileExW(wideText(from).c_str(), wideText(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return false;
    }
    failFileOperation("rename", from, lastSystemError());
}
