#include "platform/NewFile.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/OpenFlags.h"

bool createEmptyFile(const std::string& path, const std::string& modelPath) {
    const mode_t mode = newFileMode(modelPath);
    auto& calls = fileSystemCalls();
    const int fd =
        calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | OpenNoLink | OpenNotInherited, mode);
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
