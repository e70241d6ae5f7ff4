/*
 * Runs loadReminders and writeReminder against a real data file in a temporary directory and
 * compares the resulting table cells, file bytes and record position. A test writes raw records
 * with recordBytes, calls the fixture's load with a category filter, then inspects m_table, where
 * row 0 is the header and data starts at row 1. The short date format is global state, so the
 * fixture sets it for the test and puts it back afterwards. A load leaves m_file open, and tests
 * that load again close it first.
 */
#include "store/ReminderLoader.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dates/ShortDateFormat.h"
#include "platform/Errors.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

namespace {

using Row = ReminderTable::Row;

class ReminderLoaderTest : public testing::Test {
protected:
    // The expected texts and date keys assume day before month: "12/03/1970" has to give the key
    // "03-12", whatever format was set before the test.
    void SetUp() override { shortDateFormat() = {"dd/MM/yyyy", '/'}; }
    void TearDown() override { shortDateFormat() = m_savedFormat; }

    std::string dataFile() const { return m_dir.file(ReminderFileName); }

    void load(const std::string& filter) {
        loadReminders(m_file, m_dir.path(), filter, m_table, m_hooks);
    }

    // A table without matches still has one blank data row, so the result is then {""} and not an
    // empty vector.
    std::vector<std::string> recordNumbers() const {
        std::vector<std::string> numbers;
        for (int row = 1; row < m_table.rowCount(); ++row) {
            numbers.push_back(m_table.cell(ReminderTable::RecordNumber, row));
        }
        return numbers;
    }

    void expectEmptyTableWithHeader() const {
        EXPECT_EQ(m_table.rowCount(), 2);
        EXPECT_EQ(m_table.row(0), (Row{"Name", "Date", "", "", "", "", "Category", ""}));
        EXPECT_EQ(m_table.row(1), Row{});
    }

    // Initialised during construction, before SetUp replaces the format, so it holds the value
    // TearDown has to restore.
    ShortDateFormat m_savedFormat = shortDateFormat();
    TempDir m_dir;
    ReminderFile m_file;
    ReminderTable m_table;
    // Most tests leave the hooks unset, so a load has to work without them.
    LoadHooks m_hooks;
};

TEST_F(ReminderLoaderTest, MissingFileIsCreatedAndReported) {
    int reports = 0;
    // The hook counts its calls, so a second report of the same new file would fail the test as
    // well as a missing one.
    m_hooks.newDataFile = [&] { ++reports; };
    load(AllCategories);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(fileExists(dataFile()));
    EXPECT_EQ(readWholeFile(dataFile()), "");
    EXPECT_TRUE(m_file.isOpen());
    expectEmptyTableWithHeader();
}

TEST_F(ReminderLoaderTest, EmptyFileGivesTheEmptyTableWithoutReport) {
    writeWholeFile(dataFile(), "");
    m_hooks.newDataFile = [] { ADD_FAILURE() << "reported a new data file"; };
    load(AllCategories);
    expectEmptyTableWithHeader();
}

TEST_F(ReminderLoaderTest, FillsEveryColumnAndIgnoresAnIncompleteTail) {
    // The 40 trailing bytes are too few for a record, so they must add neither a row nor an error.
    // The third record has an empty name and still gets its row.
    writeWholeFile(dataFile(), recordBytes("Anna", "12/03/1970|05|Personal") +
                                   recordBytes("Ben", "01/11/1985|18|Work") +
                                   recordBytes("", "29/02/2000|00|All") + std::string(40, 'x'));
    load(AllCategories);
    ASSERT_EQ(m_table.rowCount(), 4);
    EXPECT_EQ(m_table.row(1),
              (Row{"Anna", "12/03/1970", "03-12", "1970-03-12", "12", "05", "Personal", "0"}));
    EXPECT_EQ(m_table.row(2),
              (Row{"Ben", "01/11/1985", "11-01", "1985-11-01", "01", "18", "Work", "1"}));
    EXPECT_EQ(m_table.row(3),
              (Row{"", "29/02/2000", "02-29", "2000-02-29", "29", "00", "All", "2"}));
    EXPECT_EQ(m_table.row(0), (Row{"Name", "Date", "", "", "", "", "Category", ""}));
    // The position counts records, not bytes, and leaves out the incomplete tail.
    EXPECT_EQ(m_file.position(), 3);
}

TEST_F(ReminderLoaderTest, LoadsEveryRecordOfAFileLongerThanOneReadBlock) {
    // The filter "1" keeps the odd records, 1025 of 2050, which with the header makes 1026 rows.
    // Row 1 shows record 1 and row 1025 shows record 2049, so a record lost or read twice at a
    // block boundary shifts the numbers after it.
    constexpr int Count = 2050;
    std::string bytes;
    for (int n = 0; n < Count; ++n) {
        // Appended, not added with +: MinGW's GCC 12 warns wrongly about that at -O3.
        std::string name(1, 'R');
        name += std::to_string(n);
        bytes += recordBytes(name, n % 2 == 0 ? "12/03/1970|05|0" : "12/03/1970|05|1");
    }
    writeWholeFile(dataFile(), bytes);
    load("1");
    ASSERT_EQ(m_table.rowCount(), Count / 2 + 1);
    for (int row = 1; row < m_table.rowCount(); ++row) {
        const std::string number = std::to_string(2 * row - 1);
        ASSERT_EQ(m_table.cell(ReminderTable::Name, row), "R" + number) << "row " << row;
        ASSERT_EQ(m_table.cell(ReminderTable::RecordNumber, row), number) << "row " << row;
    }
    // Records that the filter drops are still read, so the position ends at the full count.
    EXPECT_EQ(m_file.position(), Count);
}

TEST_F(ReminderLoaderTest, FilterMatchesTheCategoryExactly) {
    writeWholeFile(dataFile(), recordBytes("A", "01/01/2000|01|All") +
                                   recordBytes("B", "02/01/2000|02|Personal") +
                                   recordBytes("C", "03/01/2000|03|Personal"));
    // "All" selects every record, whereas "Personal" leaves out record 0, whose own category is
    // "All". Case, a trailing space and an empty filter all count as differences, and {""} stands
    // for the blank row of a table without matches.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Personal", {"1", "2"}}, {"All", {"0", "1", "2"}}, {"personal", {""}},
        {"Personal ", {""}},      {"Work", {""}},           {"", {""}},
    };
    for (const auto& [filter, numbers] : cases) {
        SCOPED_TRACE("filter '" + filter + "'");
        m_file.close();
        load(filter);
        EXPECT_EQ(recordNumbers(), numbers);
        EXPECT_EQ(m_table.cell(ReminderTable::Name, 0), "Name");
    }
}

TEST_F(ReminderLoaderTest, CategoryIsTheTextAfterTheLastSeparator) {
    // The colour index is still the text after the first separator, "07", and "Home" between it
    // and the category appears in no column.
    writeWholeFile(dataFile(), recordBytes("A", "12/03/1970|07|Home|Work"));
    load("Work");
    EXPECT_EQ(m_table.row(1),
              (Row{"A", "12/03/1970", "03-12", "1970-03-12", "12", "07", "Work", "0"}));
}

TEST_F(ReminderLoaderTest, ReloadingRebuildsTheTableFromScratch) {
    writeWholeFile(dataFile(), recordBytes("A", "01/01/2000|01|Work") +
                                   recordBytes("B", "02/01/2000|02|Personal") +
                                   recordBytes("C", "03/01/2000|03|Work"));
    load(AllCategories);
    // A copy to compare with: the narrower load in between shrinks the table to one reminder, so
    // the last load has to bring back rows and header alike.
    const ReminderTable first = m_table;
    m_file.close();
    load(PersonalCategory);
    EXPECT_EQ(m_table.rowCount(), 2);
    EXPECT_EQ(m_table.cell(ReminderTable::Name, 1), "B");
    m_file.close();
    load(AllCategories);
    for (int row = 0; row < first.rowCount(); ++row) {
        EXPECT_EQ(m_table.row(row), first.row(row)) << "row " << row;
    }
    EXPECT_EQ(m_table.rowCount(), first.rowCount());
}

// Reuses the loader fixture and adds the damaged date text as the parameter.
class BadDateTest : public ReminderLoaderTest, public testing::WithParamInterface<std::string> {};

TEST_P(BadDateTest, StopsTheLoadWithTheRowHalfFilledAndNoHeader) {
    const std::string& badDate = GetParam();
    writeWholeFile(dataFile(), recordBytes("Good", "12/03/1970|05|All") +
                                   recordBytes("Bad", badDate + "|09|Work") +
                                   recordBytes("Later", "01/01/2000|01|All"));
    int alerts = 0;
    m_hooks.alert = [&](std::string_view, const CalendarDate&, std::string_view) { ++alerts; };
    try {
        load(AllCategories);
        FAIL() << "the load went through";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), ("'" + badDate + "' is not a valid date").c_str());
    }
    // The header, the good row and the bad one: the load stops before "Later" gets a row. Row 0 is
    // still blank because the header texts are not in place when the date fails.
    ASSERT_EQ(m_table.rowCount(), 3);
    EXPECT_EQ(m_table.row(0), Row{});
    EXPECT_EQ(m_table.row(1),
              (Row{"Good", "12/03/1970", "03-12", "1970-03-12", "12", "05", "All", "0"}));
    // Name, date text, colour index and category are already set when the date is converted; the
    // three date keys and the record number are not.
    EXPECT_EQ(m_table.row(2), (Row{"Bad", badDate, "", "", "", "09", "Work", ""}));
    // The alert belongs to "Good"; the row with the bad date raises none.
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(m_file.isOpen());
}

// One text that is no date at all, an empty one, and one in the right form whose day does not
// exist in February.
INSTANTIATE_TEST_SUITE_P(Texts, BadDateTest, testing::Values("xx", "", "31/02/2000"));

// The message is read as a C string: a NUL or a line break of a damaged date is shown as the
// replacement character, so that the message is whole and on one line.
TEST_F(ReminderLoaderTest, AControlCharacterInABadDateIsShownInTheWholeMessage) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL; as a plain literal the text would end at
    // "12/03".
    writeWholeFile(dataFile(), recordBytes("Bad", "12/03\0/1970\n|09|Work"s));
    try {
        load(AllCategories);
        FAIL() << "the load went through";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'12/03\xEF\xBF\xBD/1970\xEF\xBF\xBD' is not a valid date");
    }
}

TEST_F(ReminderLoaderTest, AlertsEachShownRowInFileOrderOnceItIsComplete) {
    writeWholeFile(dataFile(), recordBytes("A", "12/03/1970|05|Personal") +
                                   recordBytes("B", "13/03/1970|05|Work") +
                                   recordBytes("C", "14/03/1970|05|Personal"));
    std::vector<std::string> alerts;
    m_hooks.alert = [&](std::string_view dateText, const CalendarDate& date,
                        std::string_view name) {
        // The hook reads the record number from the table's last row, so it passes only if that
        // row is already complete when the alert is raised. "C" shows #2, its place in the file,
        // although it is the second row shown.
        const int lastRow = m_table.rowCount() - 1;
        alerts.push_back(std::string(dateText) + " " + std::string(name) + " #" +
                         m_table.cell(ReminderTable::RecordNumber, lastRow) + " " +
                         std::to_string(date.day) + "." + std::to_string(date.month) + "." +
                         std::to_string(date.year));
    };
    load(PersonalCategory);
    EXPECT_EQ(alerts,
              (std::vector<std::string>{"12/03/1970 A #0 12.3.1970", "14/03/1970 C #2 14.3.1970"}));
}

TEST_F(ReminderLoaderTest, WriteReminderWritesTheRecordInPlaceOrAtTheEnd) {
    const std::string first = recordBytes("First", "01/01/2000|01|All");
    // The four bytes of "tail" lie where record 2 begins, so the second write has to replace them
    // and not append after them.
    writeWholeFile(dataFile(), first + recordBytes("Old", "02/02/2000|02|All") + "tail");
    m_file.open(dataFile());

    writeReminder(m_file, 1, "Bob", "03/04/2001|03|Work");
    // Both texts are too long: the name is cut from 60 to 50 bytes, and the date info to 30, of
    // which "05/06/2002|04|" takes 14 and leaves 16 for the category.
    writeReminder(m_file, 2, std::string(60, 'z'), "05/06/2002|04|A category too long");
    EXPECT_EQ(m_file.position(), 3);
    EXPECT_EQ(readWholeFile(dataFile()),
              first + recordBytes("Bob", "03/04/2001|03|Work") +
                  recordBytes(std::string(50, 'z'), "05/06/2002|04|A category too l"));
}

}  // namespace
