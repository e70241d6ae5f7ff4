/*
 * Checks the fixed layout of one reminder record: a length byte and up to 50 bytes of name, then
 * at offset 51 a length byte and up to 30 bytes of date info. putReminder fills a buffer that is
 * compared byte for byte with recordBytes, and recordName and recordDateInfo read the fields back.
 * Damaged lengths, text that is not UTF-8 and the test for a whole record file are covered on
 * hand-made bytes.
 */
#include "store/ReminderRecord.h"

#include <gtest/gtest.h>

#include "store/RecordBytes.h"

namespace {

std::string bytesOf(const RecordBuffer& buffer) {
    return std::string(buffer.begin(), buffer.end());
}

TEST(ReminderRecord, PutsBothFieldsAtTheirOffsetsAndZeroFillsTheRest) {
    RecordBuffer buffer;
    // Starts from nonzero bytes, so any byte putReminder fails to overwrite shows up in the
    // comparison.
    buffer.fill(0xAA);
    putReminder(buffer, "Anna", "12/03/1970|05|Personal");
    EXPECT_EQ(bytesOf(buffer), recordBytes("Anna", "12/03/1970|05|Personal"));
    EXPECT_EQ(recordName(buffer), "Anna");
    EXPECT_EQ(recordDateInfo(buffer), "12/03/1970|05|Personal");
}

// The two texts given to putReminder and what is expected to be left of them in the record.
struct StoredCase {
    std::string name;
    std::string dateInfo;
    std::string storedName;
    std::string storedDateInfo;
};

TEST(ReminderRecord, CutsEachFieldAtACharacterBoundary) {
    const std::string a49(49, 'a');
    const std::string e = "\xC3\xA9";
    const std::string euro = "\xE2\x82\xAC";
    const std::string d29(29, 'd');
    const std::string d30(30, 'd');
    // With 49 bytes used, one is left in the name, so a two-byte or three-byte character is
    // dropped whole. With 48 used, the two-byte one just fits.
    const StoredCase cases[] = {
        {std::string(50, 'n'), d30, std::string(50, 'n'), d30},
        {std::string(51, 'n'), d30 + "x", std::string(50, 'n'), d30},
        {a49 + e, d29 + e, a49, d29},
        {a49.substr(1) + e, d29.substr(1) + e, a49.substr(1) + e, d29.substr(1) + e},
        {a49 + euro, d29 + euro, a49, d29},
        {"", "", "", ""},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name.size() << "/" << c.dateInfo.size() << " bytes");
        RecordBuffer buffer;
        putReminder(buffer, c.name, c.dateInfo);
        EXPECT_EQ(bytesOf(buffer), recordBytes(c.storedName, c.storedDateInfo));
        EXPECT_EQ(recordName(buffer), c.storedName);
        EXPECT_EQ(recordDateInfo(buffer), c.storedDateInfo);
    }
}

TEST(ReminderRecord, LengthByteAboveTheFieldIsCutToTheField) {
    std::string bytes = recordBytes(std::string(50, 'n'), std::string(30, 'd'));
    bytes[0] = static_cast<char>(51);
    // 255 is -1 in a signed char, so the length has to be read as unsigned before it is limited to
    // 30.
    bytes[51] = static_cast<char>(255);
    const RecordBuffer buffer = recordBuffer(bytes);
    EXPECT_EQ(recordName(buffer), std::string(50, 'n'));
    EXPECT_EQ(recordDateInfo(buffer), std::string(30, 'd'));
}

// What tells a record file from a text whose bytes happen to fit: whole records, lengths within
// their fields, a DateInfo with its "|".
TEST(ReminderRecord, OnlyWholeUndamagedRecordsAreARecordFile) {
    // Both fields are filled to the limit (14 + 16 = 30 bytes of date info), so 51 and 31 below
    // are each one too many. A length of 29 is accepted although a nonzero byte then follows the
    // text.
    const std::string full =
        recordBytes(std::string(50, 'n'), "12/03/1970|09|" + std::string(16, 'c'));
    const auto withByte = [&](std::size_t offset, int value) {
        std::string bytes = full;
        bytes[offset] = static_cast<char>(value);
        return bytes;
    };
    const std::pair<std::string, bool> cases[] = {
        {full, true},
        {full + recordBytes("", "|"), true},
        {withByte(0, 51), false},
        {withByte(51, 29), true},
        {withByte(51, 31), false},
        {recordBytes("Anna", "12/03/1970"), false},
        {full + recordBytes("Anna", "12/03/1970"), false},
        {full + "\x04Ida", false},
        {full.substr(0, RecordSize - 1), false},
        {"", false},
    };
    for (const auto& [content, records] : cases) {
        EXPECT_EQ(holdsOnlyRecords(content), records)
            << content.size() << " bytes, lengths " << int(content[0]) << ", " << int(content[51]);
    }
}

TEST(ReminderRecord, BytesThatAreNotUtf8AreReadAsWindows1252) {
    // 0xFC, 0x80 and 0xE9 do not form valid UTF-8 here. Read as Windows-1252 they are ü, € and é,
    // so the 8 stored bytes of the name come back as 11.
    const RecordBuffer buffer =
        recordBuffer(recordBytes("M\xFCller \x80", "01/02/2000|03|Caf\xE9"));
    EXPECT_EQ(recordName(buffer), "M\xC3\xBCller \xE2\x82\xAC");
    EXPECT_EQ(recordDateInfo(buffer), "01/02/2000|03|Caf\xC3\xA9");
}

}  // namespace
