/*
 * Puts the given content into a newly created file in the temporary folder and returns its path.
 * The file stays there until the caller hands that path to removePrivateTempFile.
 */
#include "platform/PrivateTempFile.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileSystemCalls.h"
#include "platform/ScratchFiles.h"
#include "platform/windows/WideText.h"

namespace {

constexpr int NameTries = 100;

// The user's temporary folder, which lies in the user's profile and is the user's own.
std::string temporaryFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    return length == 0 ? std::string("./") : programPath(std::wstring(folder, length));
}

}  // namespace

std::string writePrivateTempFile(const std::string& prefix, const std::string& suffix,
                                 const std::string& content) {
    auto& calls = fileSystemCalls();
    std::string path;
    int fd = -1;
    for (int attempt = 0; attempt < NameTries && fd < 0; ++attempt) {
        // The folder already ends with a separator, as GetTempPathW gives it, so the prefix
        // follows directly.
        path = newScratchName(temporaryFolder() + prefix) + suffix;
        // O_EXCL refuses a name that is taken, so no existing file is written over. EEXIST costs
        // one try; another error ends the loop.
        fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    try {
        writeAll(fd, content, path);
    } catch (...) {
        calls.close(fd);
        throw;
    }
    // Closing can report a write that failed late, so its result counts too.
    if (calls.close(fd) != 0) {
        failFileOperation("write", path, errno);
    }
    return path;
}

void removePrivateTempFile(const std::string& path) {
    ::DeleteFileW(wideText(path).c_str());
}
