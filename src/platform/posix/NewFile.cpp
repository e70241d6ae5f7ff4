#include "platform/NewFile.h"

#include <cerrno>

#include <sys/stat.h>

#include "platform/Errors.h"

mode_t newFileMode(const std::string& modelPath) {
    struct stat model {};
    if (::stat(modelPath.c_str(), &model) != 0) {
        failFileOperation("open", modelPath, errno);
    }
    return model.st_mode & 0666;
}

std::optional<std::uintmax_t> regularFileSize(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}
