#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The 82-byte record of the reminder file:
//   0      name length (0..50)
//   1..50  name
//   51     DateInfo length (0..30)
//   52..81 DateInfo
// Bytes of a field beyond its length are not significant.
inline constexpr std::size_t RecordSize = 82;
inline constexpr std::size_t NameCapacity = 50;
inline constexpr std::size_t DateInfoCapacity = 30;

using RecordBuffer = std::array<unsigned char, RecordSize>;

// Copies name and DateInfo into the buffer, each cut to its field at a character boundary.
void putReminder(RecordBuffer& buffer, const std::string& name, const std::string& dateInfo);
// The name field as UTF-8 text (a length byte above the field is cut to the field).
std::string recordName(const RecordBuffer& buffer);
// The name field's significant bytes as they are stored.
std::string recordNameBytes(const RecordBuffer& buffer);
// The DateInfo field as UTF-8 text.
std::string recordDateInfo(const RecordBuffer& buffer);

// Whether content is a whole number of records, none of them damaged: each length byte within its
// field, and each DateInfo holding the "|" between its date and its colour. A record file whose
// bytes all happen to be printable (full fields, a DateInfo 26 bytes long, padding of an older
// writer) is told from a text this way; a text would need a line end at the place of every
// DateInfo's length byte.
bool holdsOnlyRecords(std::string_view content);

// A record's two fields as UTF-8 text.
struct RecordFields {
    std::string_view name;
    std::string_view dateInfo;
};

// Reads records without allocating for the usual ones: a field that is already UTF-8 (plain
// ASCII above all) is handed out as a view of the record's own bytes, and only a field of another
// encoding is converted, into the reader's space. The views live until the next read.
class RecordReader {
public:
    RecordFields read(const unsigned char* record);

private:
    std::string m_name;
    std::string m_dateInfo;
};
