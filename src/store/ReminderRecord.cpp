/*
 * Packs a name and a DateInfo into a fixed 82-byte record and reads them back as UTF-8 text.
 * Writing cuts each text to its field and puts its length in front; reading clamps the length byte
 * to the field first. The functions on a RecordBuffer return strings of their own, while
 * RecordReader returns views for reading many records in turn and converts a field from
 * Windows-1252 only when it is not valid UTF-8.
 */
#include "store/ReminderRecord.h"

#include <algorithm>
#include <string_view>

#include "store/TextEncoding.h"

namespace {

constexpr std::size_t NameLengthOffset = 0;
constexpr std::size_t DateInfoLengthOffset = NameLengthOffset + 1 + NameCapacity;

// 51 + 1 + 30 = 82: the two length bytes and the two fields fill the record without a gap.
static_assert(DateInfoLengthOffset + 1 + DateInfoCapacity == RecordSize);

// Bytes behind the text stay as they are, so the buffer has to be zeroed before. The cut keeps the
// size within 50 or 30, which fits the one length byte.
void putField(RecordBuffer& buffer, std::size_t lengthOffset, std::size_t capacity,
              const std::string& text) {
    const std::string cut = cutStoredText(text, capacity);
    buffer[lengthOffset] = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), buffer.begin() + lengthOffset + 1);
}

// A length byte above the field's capacity comes from a damaged record; reading stays inside
// the field.
std::string_view fieldBytes(const unsigned char* record, std::size_t lengthOffset,
                            std::size_t capacity) {
    // A length byte of 200 in the name field reads as 50.
    const std::size_t length = std::min<std::size_t>(record[lengthOffset], capacity);
    return {reinterpret_cast<const char*>(record + lengthOffset + 1), length};
}

std::string_view fieldBytes(const RecordBuffer& buffer, std::size_t lengthOffset,
                            std::size_t capacity) {
    return fieldBytes(buffer.data(), lengthOffset, capacity);
}

// Every record this program or its older releases wrote holds a DateInfo of date, colour and
// category.
bool isWholeRecord(const unsigned char* record) {
    // The raw length bytes are tested first, since fieldBytes would cut a damaged one to the field
    // and hide it.
    return record[NameLengthOffset] <= NameCapacity &&
           record[DateInfoLengthOffset] <= DateInfoCapacity &&
           fieldBytes(record, DateInfoLengthOffset, DateInfoCapacity).find('|') !=
               std::string_view::npos;
}

std::string fieldText(const RecordBuffer& buffer, std::size_t lengthOffset, std::size_t capacity) {
    return storedTextToUtf8(fieldBytes(buffer, lengthOffset, capacity));
}

// The field as UTF-8: the stored bytes themselves when they are UTF-8 already, else converted
// into space.
std::string_view fieldView(std::string_view stored, std::string& space) {
    if (isValidUtf8(stored)) {
        return stored;
    }
    // Overwrites what space held, so a view of an earlier conversion into it ends here.
    space = windows1252ToUtf8(stored);
    return space;
}

}  // namespace

void putReminder(RecordBuffer& buffer, const std::string& name, const std::string& dateInfo) {
    buffer.fill(0);
    putField(buffer, NameLengthOffset, NameCapacity, name);
    putField(buffer, DateInfoLengthOffset, DateInfoCapacity, dateInfo);
}

std::string recordName(const RecordBuffer& buffer) {
    return fieldText(buffer, NameLengthOffset, NameCapacity);
}

std::string recordNameBytes(const RecordBuffer& buffer) {
    return std::string(fieldBytes(buffer, NameLengthOffset, NameCapacity));
}

std::string recordDateInfo(const RecordBuffer& buffer) {
    return fieldText(buffer, DateInfoLengthOffset, DateInfoCapacity);
}

RecordFields RecordReader::read(const unsigned char* record) {
    // Each field has its own space, so converting the DateInfo leaves the name's view intact.
    return {fieldView(fieldBytes(record, NameLengthOffset, NameCapacity), m_name),
            fieldView(fieldBytes(record, DateInfoLengthOffset, DateInfoCapacity), m_dateInfo)};
}

bool holdsOnlyRecords(std::string_view content) {
    // Content of 164 bytes is checked as two records; 163 bytes, or none at all, are refused.
    if (content.empty() || content.size() % RecordSize != 0) {
        return false;
    }
    for (std::size_t at = 0; at < content.size(); at += RecordSize) {
        if (!isWholeRecord(reinterpret_cast<const unsigned char*>(content.data() + at))) {
            return false;
        }
    }
    return true;
}
