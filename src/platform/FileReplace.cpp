#include "platform/FileReplace.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"

namespace {

[[noreturn]] void fail(const std::string& action, const std::string& path, int error) {
    throw FileError(fileErrorMessage(action, path, error));
}

void writeAll(int fd, const std::string& content, const std::string& path) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = fileSystemCalls().write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            fail("write", path, written < 0 ? errno : ENOSPC);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

void writeScratch(const std::string& scratchPath, const std::string& content) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(scratchPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("create", scratchPath, errno);
    }
    try {
        writeAll(fd, content, scratchPath);
        if (calls.fsync(fd) != 0) {
            fail("flush", scratchPath, errno);
        }
    } catch (...) {
        calls.close(fd);
        throw;
    }
    if (calls.close(fd) != 0) {
        fail("close", scratchPath, errno);
    }
}

// Makes the rename itself durable; a folder that cannot be flushed is no reason to fail.
void flushFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const std::string& content) {
    try {
        writeScratch(scratchPath, content);
        if (fileSystemCalls().rename(scratchPath.c_str(), target.c_str()) != 0) {
            fail("replace", target, errno);
        }
    } catch (...) {
        ::unlink(scratchPath.c_str());
        throw;
    }
    flushFolderOf(target);
}
