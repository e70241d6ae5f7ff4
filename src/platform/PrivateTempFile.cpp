/*
 * Creates a uniquely named temporary file, writes the whole content through the descriptor and
 * hands back the path, leaving the file for the caller to remove.
 */
#include "platform/PrivateTempFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/Errors.h"

std::string writePrivateTempFile(const std::string& prefix, const std::string& suffix,
                                 const std::string& content) {
    std::error_code noTemporaryFolder;
    std::filesystem::path folder = std::filesystem::temp_directory_path(noTemporaryFolder);
    if (noTemporaryFolder) {
        folder = "/tmp";
    }
    // mkstemps overwrites the six X's in this string, and the suffix length tells it where they
    // end.
    std::string path = (folder / (prefix + "XXXXXX" + suffix)).string();
    // mkstemps creates the file exclusively with mode 0600.
    const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
    if (fd < 0) {
        throw FileError(fileErrorMessage("create", path, errno));
    }
    std::size_t written = 0;
    // One write may take only part of the content, so the loop goes on from the bytes already
    // written.
    while (written < content.size()) {
        const ssize_t step = ::write(fd, content.data() + written, content.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            throw FileError(fileErrorMessage("write", path, error));
        }
        written += static_cast<std::size_t>(step);
    }
    if (::close(fd) != 0) {
        throw FileError(fileErrorMessage("write", path, errno));
    }
    return path;
}
