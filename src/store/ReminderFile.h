#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileIdentity.h"
#include "store/ReminderRecord.h"

// The reminder file opened as a file of 82-byte records. All failures throw FileError.
//
// A file the user may not write is opened for reading only, and every write to it is refused.
// The file's state (which file, size, modification time) is kept from the open and from each of
// our own writes; a write first checks that the file is still in that state, so that a record
// number of the loaded list never lands in a file that another program has changed since.
//
// A file that holds a text instead of records (an old list of line pairs that is not converted,
// or any other text put in its place) is never read or written as records: an old list reads as
// the records it converts to, any other text as no records, and every write is refused.
class ReminderFile {
public:
    ReminderFile() = default;
    ~ReminderFile();
    ReminderFile(const ReminderFile&) = delete;
    ReminderFile& operator=(const ReminderFile&) = delete;

    // Creates an empty file (truncating an existing one) and closes it again.
    static void createEmpty(const std::string& path);

    // Opens for reading and writing at record 0; closes first when already open. A file that
    // the system will not open for writing (no permission, a read-only file system), or whose
    // permission bits allow no writing at all, is opened read-only.
    void open(const std::string& path);
    // Closes when open; nothing when closed.
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const std::string& path() const { return m_path; }
    // Whether the open file may only be read.
    bool isReadOnly() const { return m_readOnly || m_text.has_value(); }
    // Whether the open file holds a text instead of records.
    bool holdsText() const { return m_text.has_value(); }
    // Throws ReminderListReadOnly for a read-only file, ReminderListIsText for a text, and
    // ReminderListChangedOnDisk when the file at the path is no longer the one opened or last
    // written by us. A closed file fails with FileError.
    void checkWritable() const;

    // The size in whole records; an incomplete tail is not counted.
    long sizeInRecords() const;
    // The record number the next read or write acts on.
    long position() const { return m_position; }
    void seek(long recordNumber);
    // Reads the record at the position into buffer and moves on by one.
    void read(RecordBuffer& buffer);
    // Reads count records from the position on with as few calls as the system allows, and moves
    // on by count. A record that is not there whole fails the read.
    std::vector<unsigned char> readBlock(long count);
    // The same into block, whose memory is kept from one call to the next.
    void readBlock(long count, std::vector<unsigned char>& block);
    // Writes buffer at the position and moves on by one; the data reaches the disk before return.
    // Checks first as checkWritable does.
    void write(const RecordBuffer& buffer);

private:
    // A text read in place of records.
    struct TextInPlace {
        bool isOldList = false;
        // The records an old list converts to; none for any other text.
        std::string records;
    };

    // The text the open file holds in place of records; nothing for a file of records.
    std::optional<TextInPlace> textInPlace(std::int64_t size) const;
    // Reads count whole records at the position into memory of that size and moves on.
    void readWhole(unsigned char* into, long count);

    int m_fd = -1;
    long m_position = 0;
    std::string m_path;
    bool m_readOnly = false;
    FileIdentity m_knownState;
    std::optional<TextInPlace> m_text;
};
