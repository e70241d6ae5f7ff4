/*
 * Checks the two text forms of the reminder list, one for the clipboard and one for a file. Both
 * give the header and the rows as name and date text joined by a tab, leaving out the other six
 * columns; they differ in the final line end and in how they treat a table without reminders.
 */
#include "views/main/logic/ListText.h"

#include <gtest/gtest.h>

#include "store/ReminderTable.h"

namespace {

// The row count includes the header in row 0, so three reminders need 4.
ReminderTable threeReminders() {
    ReminderTable table;
    table.setRowCount(4);
    table.setRow(0, {"Name", "Date", "", "", "", "", "", ""});
    table.setRow(1, {"Anna", "12/03/1970", "03-12", "1970-03-12", "12", "09", "Personal", "0"});
    table.setRow(2, {"Bob", "02/01/1985", "01-02", "1985-01-02", "02", "02", "All", "1"});
    table.setRow(3, {"Carla", "01/07/2000", "07-01", "2000-07-01", "01", "12", "Work", "2"});
    return table;
}

// The row count is left alone: a new table already has a header and one blank row.
ReminderTable emptyTable() {
    ReminderTable table;
    table.setRow(0, {"Name", "Date", "", "", "", "", "", ""});
    return table;
}

// The rows are joined by the line end they are given: the platform's, a line feed or a carriage
// return and line feed.
class ListTextLineEnd : public testing::TestWithParam<std::string> {};

TEST_P(ListTextLineEnd, ClipboardRowsAreSeparatedByTheLineEndAndTheLastHasNone) {
    const std::string& end = GetParam();
    EXPECT_EQ(clipboardText(threeReminders(), end), "Name\tDate" + end + "Anna\t12/03/1970" + end +
                                                        "Bob\t02/01/1985" + end +
                                                        "Carla\t01/07/2000");
    // The blank row is copied too, as a lone tab between two empty cells.
    EXPECT_EQ(clipboardText(emptyTable(), end), "Name\tDate" + end + "\t");
}

TEST_P(ListTextLineEnd, FileRowsEachEndWithTheLineEnd) {
    const std::string& end = GetParam();
    EXPECT_EQ(listFileText(threeReminders(), end), "Name\tDate" + end + "Anna\t12/03/1970" + end +
                                                       "Bob\t02/01/1985" + end +
                                                       "Carla\t01/07/2000" + end);
    // Unlike the clipboard text, the file text skips the blank row and ends after the header line.
    EXPECT_EQ(listFileText(emptyTable(), end), "Name\tDate" + end);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ListTextLineEnd, testing::Values("\n", "\r\n"));

}  // namespace
