#include "store/ReminderFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Errors.h"
#include "platform/OpenFile.h"
#include "store/LegacyConversion.h"
#include "store/LegacyText.h"
#include "store/ReminderListErrors.h"

namespace {

// A file of records nearly always shows a byte that no text holds within its first record; only
// a file that reads as text that far is read whole.
constexpr std::int64_t FirstLook = 4096;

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
    m_text = textInPlace(status.identity.size);
}

std::optional<ReminderFile::TextInPlace> ReminderFile::textInPlace(std::int64_t size) const {
    std::string content(static_cast<std::size_t>(std::min(size, FirstLook)), '\0');
    readAt(m_fd, reinterpret_cast<unsigned char*>(content.data()), content.size(), 0, m_path);
    if (!isTextInPlaceOfRecords(content)) {
        return std::nullopt;
    }
    content.resize(static_cast<std::size_t>(size));
    readAt(m_fd, reinterpret_cast<unsigned char*>(content.data()), content.size(), 0, m_path);
    if (!isTextInPlaceOfRecords(content)) {
        return std::nullopt;
    }
    const LegacyText text = readLegacyText(content);
    if (!isReminderList(text)) {
        return TextInPlace{};
    }
    return TextInPlace{true, legacyRecords(text)};
}

void ReminderFile::checkWritable() const {
    if (!isOpen()) {
        failFileOperation("write", m_path, EBADF);
    }
    if (m_text) {
        // A text that was moved away or replaced since is loaded again, and may be a list then.
        if (fileIdentityAt(m_path) != m_knownState) {
            throw ReminderListChangedOnDisk(m_path);
        }
        throw ReminderListIsText(m_path, m_text->isOldList);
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
    if (m_text) {
        return static_cast<long>(m_text->records.size() / RecordSize);
    }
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
    std::vector<unsigned char> block;
    readBlock(count, block);
    return block;
}

void ReminderFile::readBlock(long count, std::vector<unsigned char>& block) {
    block.resize(static_cast<std::size_t>(std::max(count, 0L)) * RecordSize);
    readWhole(block.data(), count);
}

void ReminderFile::readWhole(unsigned char* into, long count) {
    const std::size_t size = static_cast<std::size_t>(std::max(count, 0L)) * RecordSize;
    // Nothing to read may come with no memory to read into.
    if (size == 0) {
        return;
    }
    if (m_text) {
        const std::size_t offset = static_cast<std::size_t>(recordOffset(m_position));
        if (offset + size > m_text->records.size()) {
            failFileOperation("read", m_path, EIO);
        }
        std::memcpy(into, m_text->records.data() + offset, size);
        m_position += std::max(count, 0L);
        return;
    }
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
