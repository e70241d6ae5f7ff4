#include "store/ReminderFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"

namespace {

off_t recordOffset(long recordNumber) {
    return static_cast<off_t>(recordNumber) * RecordSize;
}

}  // namespace

ReminderFile::~ReminderFile() {
    if (isOpen()) {
        fileSystemCalls().close(m_fd);
    }
}

void ReminderFile::createEmpty(const std::string& path) {
    auto& calls = fileSystemCalls();
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        failFileOperation("create", path, errno);
    }
    if (calls.close(fd) != 0) {
        failFileOperation("close", path, errno);
    }
}

void ReminderFile::open(const std::string& path) {
    close();
    const int fd = fileSystemCalls().open(path.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    m_fd = fd;
    m_position = 0;
    m_path = path;
}

void ReminderFile::close() {
    if (!isOpen()) {
        return;
    }
    const int fd = m_fd;
    m_fd = -1;
    // The descriptor is gone even when close reports an error, so the file counts as closed.
    if (fileSystemCalls().close(fd) != 0) {
        failFileOperation("close", m_path, errno);
    }
}

long ReminderFile::sizeInRecords() const {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        failFileOperation("read", m_path, errno);
    }
    return static_cast<long>(status.st_size / static_cast<off_t>(RecordSize));
}

void ReminderFile::seek(long recordNumber) {
    if (recordNumber < 0) {
        failFileOperation("seek in", m_path, EINVAL);
    }
    m_position = recordNumber;
}

void ReminderFile::read(RecordBuffer& buffer) {
    readWhole(buffer.data(), 1);
}

std::vector<unsigned char> ReminderFile::readBlock(long count) {
    std::vector<unsigned char> block(static_cast<std::size_t>(std::max(count, 0L)) * RecordSize);
    readWhole(block.data(), count);
    return block;
}

void ReminderFile::readWhole(unsigned char* into, long count) {
    const std::size_t size = static_cast<std::size_t>(std::max(count, 0L)) * RecordSize;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(m_fd, into + done, size - done,
                                    recordOffset(m_position) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Reading past the end: the records are not there whole.
            failFileOperation("read", m_path, got < 0 ? errno : ENODATA);
        }
        done += static_cast<std::size_t>(got);
    }
    m_position += std::max(count, 0L);
}

void ReminderFile::write(const RecordBuffer& buffer) {
    if (::lseek(m_fd, recordOffset(m_position), SEEK_SET) < 0) {
        failFileOperation("write", m_path, errno);
    }
    std::size_t done = 0;
    while (done < RecordSize) {
        const ssize_t written =
            fileSystemCalls().write(m_fd, buffer.data() + done, RecordSize - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failFileOperation("write", m_path, written < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fdatasync(m_fd) != 0) {
        failFileOperation("write", m_path, errno);
    }
    ++m_position;
}
