/*
 * Writes content to a new, uniquely named file in the temporary folder and returns its path, which
 * the caller can later hand back for removal.
 */
#include "platform/PrivateTempFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/FileContent.h"

std::string writePrivateTempFile(const std::string& prefix, const std::string& suffix,
                                 const std::string& content) {
    std::error_code noTemporaryFolder;
    std::filesystem::path folder = std::filesystem::temp_directory_path(noTemporaryFolder);
    if (noTemporaryFolder) {
        folder = "/tmp";
    }
    // mkstemps() overwrites the six X's in this string, so path holds the real name afterwards;
    // the suffix length tells it where they end.
    std::string path = (folder / (prefix + "XXXXXX" + suffix)).string();
    // mkstemps creates the file exclusively with mode 0600.
    const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    try {
        writeAll(fd, content, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // close() can report a delayed write error, so it is checked before the path is returned.
    if (::close(fd) != 0) {
        failFileOperation("write", path, errno);
    }
    return path;
}

void removePrivateTempFile(const std::string& path) {
    std::error_code gone;
    // With an error code passed in, a failed removal is ignored instead of thrown.
    std::filesystem::remove(path, gone);
}
