/*
 * Checks the decision, made from the content alone, whether a file holds 82-byte reminder records.
 * One table has contents that must be accepted, the other has damaged records and texts that must
 * be refused, some of them built to resemble records closely. Most contents come from recordBytes,
 * and single bytes are then changed where a case needs it.
 */
#include "store/RecordFileLayout.h"

#include <gtest/gtest.h>

#include "store/RecordBytes.h"

namespace {

struct LayoutCase {
    const char* what;
    std::string content;
};

// The records follow each other without a separator, so record n starts at byte n * 82.
std::string records(std::initializer_list<std::pair<std::string, std::string>> reminders) {
    std::string content;
    for (const auto& [name, dateInfo] : reminders) {
        content += recordBytes(name, dateInfo);
    }
    return content;
}

// A record whose fields still hold bytes of a longer text written before it.
std::string recordWithStaleBytes() {
    // Each replacement is as long as what it replaces, so the record keeps its 82 bytes. The name
    // field then has length 3 and reads "Eva", with "la Hoffmann-Schwarz" left behind it.
    std::string bytes = recordBytes("Carla Hoffmann-Schwarz", "01/07/2000|12|Arbeitskollegen");
    const std::string shorter = recordBytes("Eva", "5/6/2001|03|All");
    bytes[0] = shorter[0];
    bytes.replace(1, 3, "Eva");
    bytes[51] = shorter[51];
    bytes.replace(52, 15, "5/6/2001|03|All");
    return bytes;
}

// Text padded with blanks on its last line to a whole number of records.
std::string paddedToRecords(std::string text, std::size_t recordCount) {
    // The blanks go in front of the last two bytes, so the text still ends with its CR LF. It must
    // not be longer than the records asked for, as the unsigned difference would wrap round to a
    // huge count.
    text.insert(text.size() - 2, recordCount * RecordSize - text.size(), ' ');
    return text;
}

TEST(RecordFileLayout, RecognisesRecordFilesOfEveryWriter) {
    // The longest fields are in here: a name of 50 bytes and a DateInfo of 14 + 16 = 30. The 40
    // bytes of the torn tail would be no valid record, but they do not fill one and are not
    // judged.
    const LayoutCase cases[] = {
        {"records", records({{"Anna", "12/03/1970|09|Personal"}, {"Bob", "2024-03-05|18|All"}})},
        {"stale bytes after the lengths",
         recordWithStaleBytes() + records({{"Ida", "1/2/3|00|x"}})},
        {"names of 50 bytes and DateInfo of 30",
         records({{std::string(50, 'n'), "12/03/1970|09|" + std::string(16, 'c')}})},
        {"empty name and category", records({{"", "5.3.24|18|"}})},
        {"Windows-1252 and UTF-8 text",
         records({{"M\xFCller", "01.02.2000|03|Caf\xE9"}, {"Ærø", "1/2/2000|03|Ärzte"}})},
        {"blanks in a legacy date", records({{"Old", " 1/ 3/1970|18|All"}})},
        {"a separator of several bytes",
         records({{"Kim", "2024\xEB\x85\x84 03\xEC\x9B\x94 05|18|All"}})},
        {"a torn tail is ignored",
         records({{"Anna", "12/03/1970|09|All"}}) + std::string(40, '\x05')},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_TRUE(looksLikeRecordFile(c.content)) << c.what;
    }
}

TEST(RecordFileLayout, NeverTakesALegacyTextOrADamagedFileForRecords) {
    std::string lengthAbove = records({{"Anna", "12/03/1970|09|All"}});
    lengthAbove[0] = 51;
    std::string dateInfoAbove = records({{"Anna", "12/03/1970|09|All"}});
    // Byte 51 is the DateInfo length, after one length byte and 50 bytes of name; 31 is one more
    // than the field holds.
    dateInfoAbove[51] = 31;
    std::string lineEndInStaleBytes = records({{"Anna", "12/03/1970|09|All"}});
    // Byte 40 lies in the padding, far behind the four bytes of "Anna", so the search for line
    // ends has to cover the whole field and not just the text its length gives.
    lineEndInStaleBytes[40] = '\n';
    // Line pairs whose first name starts with a small character, so that its first byte could be a
    // length, in a text of exactly two records.
    const std::string crLfPairs = paddedToRecords(
        "1. Hochzeitstag\r\n12/03/1970|09|All\r\n2 Kinder\r\n1/1/2000|18|All\r\n", 2);
    // LF-only lines that put a line end on the first DateInfo length byte.
    const std::string lfPairs =
        "1" + std::string(50, 'x') + "\n" + "1/3/70|09|All\n" + std::string(30, 'y') + "\n";
    // In lfPairs the first character '1' is byte 49, a possible name length, and the LF at byte 51
    // is 10, a possible DateInfo length. The field would then read "1/3/70|09|", so lengths and
    // date alone do not give this first record away.
    const LayoutCase cases[] = {
        {"empty", ""},
        {"less than a record", records({{"Anna", "1/2/2000|09|All"}}).substr(0, 81)},
        {"name length above 50", lengthAbove},
        {"DateInfo length above 30", dateInfoAbove},
        {"a line end in the stale bytes", lineEndInStaleBytes},
        {"no bar in DateInfo", records({{"Anna", "12/03/1970"}})},
        {"a month name", records({{"Anna", "Mar 12 1970|09|All"}})},
        {"one number", records({{"Anna", "1970|09|All"}})},
        {"four numbers", records({{"Anna", "1/2/3/4|09|All"}})},
        {"a number of five digits", records({{"Anna", "12/03/19700|09|All"}})},
        {"the second record is text",
         records({{"Anna", "12/03/1970|09|All"}}) + std::string(82, 'x')},
        {"CR LF line pairs", crLfPairs},
        {"LF line pairs", lfPairs + std::string(2 * RecordSize - lfPairs.size(), 'z')},
    };
    // At 164 bytes there are two whole records to judge, so the refusal cannot come from a text
    // that is too short.
    ASSERT_EQ(crLfPairs.size(), 2 * RecordSize);
    for (const LayoutCase& c : cases) {
        EXPECT_FALSE(looksLikeRecordFile(c.content)) << c.what;
    }
}

}  // namespace
