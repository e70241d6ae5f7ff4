#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/RegularFileOpen.h"

// O_NONBLOCK makes the open of a FIFO return at once instead of waiting for a writer; the kind is
// then checked on the open file, so that nothing can swap the file in between.
int openRegularFile(const std::string& path, std::size_t& size) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        calls.close(fd);
        failFileOperation("read", path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        calls.close(fd);
        failNotRegularFile(path);
    }
    size = static_cast<std::size_t>(status.st_size);
    return fd;
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
