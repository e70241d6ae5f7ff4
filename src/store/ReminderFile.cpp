#include "store/ReminderFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "store/ReminderListErrors.h"

namespace {

off_t recordOffset(long recordNumber) {
    return static_cast<off_t>(recordNumber) * RecordSize;
}

// The refusals of an open for writing after which the file may still be read: no permission,
// a read-only file system, an immutable file.
bool refusesOnlyWriting(int systemError) {
    return systemError == EACCES || systemError == EROFS || systemError == EPERM;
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
    m_path = path;
    auto& calls = fileSystemCalls();
    int fd = calls.open(path.c_str(), O_RDWR | O_CLOEXEC, 0);
    const bool writingRefused = fd < 0 && refusesOnlyWriting(errno);
    if (writingRefused) {
        fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    }
    if (fd < 0) {
        failFileOperation("open", path, errno);
    }
    m_fd = fd;
    m_position = 0;
    const OpenFileStatus status = openFileStatus(fd, path);
    // Permission bits that allow nobody to write count for every user, also for one whom the
    // system would let write anyway.
    m_readOnly = writingRefused || !status.hasWriteBit;
    m_knownState = status.identity;
}

void ReminderFile::checkWritable() const {
    if (!isOpen()) {
        failFileOperation("write", m_path, EBADF);
    }
    if (m_readOnly) {
        throw ReminderListReadOnly(m_path);
    }
    if (fileIdentityAt(m_path) != m_knownState) {
        throw ReminderListChangedOnDisk(m_path);
    }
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
    const std::int64_t size = openFileStatus(m_fd, m_path).identity.size;
    return static_cast<long>(size / static_cast<std::int64_t>(RecordSize));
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
    checkWritable();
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
    if (fileSystemCalls().fsync(m_fd) != 0) {
        failFileOperation("write", m_path, errno);
    }
    // Our own write changes size and time: the file stays the one we know.
    m_knownState = openFileStatus(m_fd, m_path).identity;
    ++m_position;
}
