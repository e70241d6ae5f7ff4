#include "store/ReminderFile.h"

#include <algorithm>
#include <cerrno>

#include "platform/Errors.h"
#include "platform/OpenFile.h"
#include "store/ReminderListErrors.h"

namespace {

std::int64_t recordOffset(long recordNumber) {
    return static_cast<std::int64_t>(recordNumber) * static_cast<std::int64_t>(RecordSize);
}

}  // namespace

ReminderFile::~ReminderFile() {
    if (isOpen()) {
        closeOpenFileQuietly(m_fd);
    }
}

void ReminderFile::createEmpty(const std::string& path) {
    createEmptyFileAt(path);
}

void ReminderFile::open(const std::string& path) {
    close();
    m_path = path;
    const OpenedFile opened = openForReadingAndWriting(path);
    m_fd = opened.fd;
    m_position = 0;
    const OpenFileStatus status = openFileStatus(m_fd, path);
    // Permission bits that allow nobody to write count for every user, also for one whom the
    // system would let write anyway.
    m_readOnly = opened.writingRefused || !status.hasWriteBit;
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
    closeOpenFile(fd, m_path);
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
    readAt(m_fd, into, size, recordOffset(m_position), m_path);
    m_position += std::max(count, 0L);
}

void ReminderFile::write(const RecordBuffer& buffer) {
    checkWritable();
    writeAtAndFlush(m_fd, buffer.data(), RecordSize, recordOffset(m_position), m_path);
    // Our own write changes size and time: the file stays the one we know.
    m_knownState = openFileStatus(m_fd, m_path).identity;
    ++m_position;
}
