#include "platform/NewFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"

bool createEmptyFile(const std::string& path, const std::string& modelPath) {
    struct stat model {};
    if (::stat(modelPath.c_str(), &model) != 0) {
        failFileOperation("open", modelPath, errno);
    }
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              model.st_mode & 0666);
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
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}
