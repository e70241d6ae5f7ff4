#include "store/ReminderTable.h"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ReminderTable, KeepsAtLeastOneDataRowAndAddsEmptyRows) {
    ReminderTable table;
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_TRUE(table.isEmpty());

    table.setRowCount(3);
    table.setCell(ReminderTable::Name, 2, "Anna");
    table.setRowCount(0);
    EXPECT_EQ(table.rowCount(), 2);
    table.setRowCount(3);
    EXPECT_EQ(table.cell(ReminderTable::Name, 2), "");
}

TEST(ReminderTable, ClearCellsEmptiesTheHeaderToo) {
    ReminderTable table;
    table.setCell(ReminderTable::Name, 0, "Name");
    table.setCell(ReminderTable::RecordNumber, 1, "4");
    table.clearCells();
    EXPECT_EQ(table.row(0), ReminderTable::Row{});
    EXPECT_EQ(table.row(1), ReminderTable::Row{});
}

// Emptiness is judged by the rows: a reminder with a blank or empty name is one.
TEST(ReminderTable, IsEmptyOnlyWithoutAReminder) {
    ReminderTable table;
    table.setCell(ReminderTable::Name, 1, " \t\r\n");
    EXPECT_FALSE(table.isEmpty());

    ReminderTable unnamed;
    unnamed.setReminder(1, {"", "12/03/1970", "09", "All", CalendarDate{1970, 3, 12}, 0});
    EXPECT_FALSE(unnamed.isEmpty());

    ReminderTable secondRow;
    secondRow.setRowCount(3);
    EXPECT_FALSE(secondRow.isEmpty());
    secondRow.setRowCount(2);
    EXPECT_TRUE(secondRow.isEmpty());
}

TEST(ReminderTable, ReorderDataRowsMovesEachRowToItsNewPlace) {
    // Two cycles (1 3 5) and (2 6), one row that stays (4).
    const std::vector<int> order = {3, 6, 5, 4, 1, 2};
    ReminderTable table;
    table.setRowCount(7);
    table.setCell(ReminderTable::Name, 0, "Name");
    for (int row = 1; row <= 6; ++row) {
        table.setCell(ReminderTable::Name, row, "row " + std::to_string(row));
        table.setCell(ReminderTable::RecordNumber, row, std::to_string(row - 1));
    }
    table.reorderDataRows(order);
    EXPECT_EQ(table.cell(ReminderTable::Name, 0), "Name");
    for (int position = 0; position < 6; ++position) {
        const int from = order[position];
        EXPECT_EQ(table.cell(ReminderTable::Name, position + 1), "row " + std::to_string(from));
        EXPECT_EQ(table.cell(ReminderTable::RecordNumber, position + 1), std::to_string(from - 1));
    }
}

using Row = ReminderTable::Row;

std::vector<std::string> shownNames(const ReminderTable& table) {
    std::vector<std::string> names;
    for (int row = 1; row < table.rowCount(); ++row) {
        names.push_back(table.cell(ReminderTable::Name, row));
    }
    return names;
}

// Sorts keep the rows where they are and show them in a new order: that order has to hold
// through the next sort, a reorder, a copy and rows added or dropped at the end.
TEST(ReminderTable, ASortedOrderHoldsThroughLaterSortsAndChangesOfRowCount) {
    ReminderTable table;
    table.setRowCount(6);
    const std::vector<CalendarDate> dates = {
        {2000, 3, 5}, {1990, 1, 10}, {1980, 3, 5}, {2001, 12, 1}, {1970, 1, 1}};
    std::vector<std::string> names;
    for (int record = 0; record < 5; ++record) {
        names.push_back("r" + std::to_string(record));
        table.setReminder(record + 1, {names.back(), "", "", "", dates[record], record});
    }
    ASSERT_TRUE(table.sortByNumbers(ReminderTable::MonthDayKey, {}, true));
    EXPECT_EQ(shownNames(table), (std::vector<std::string>{"r4", "r1", "r0", "r2", "r3"}));
    ASSERT_TRUE(table.sortByNumbers(ReminderTable::FullDateKey, {}, false));
    EXPECT_EQ(shownNames(table), (std::vector<std::string>{"r3", "r0", "r1", "r2", "r4"}));
    table.reorderDataRows({5, 4, 3, 2, 1});
    const std::vector<std::string> reordered = {"r4", "r2", "r1", "r0", "r3"};
    EXPECT_EQ(shownNames(table), reordered);
    EXPECT_EQ(table.row(2), (Row{"r2", "", "03-05", "1980-03-05", "05", "", "", "2"}));
    EXPECT_THROW(table.reorderDataRows({1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(table.reorderDataRows({1, 2, 3, 4, 6}), std::out_of_range);

    const ReminderTable copy = table;
    table.setRowCount(7);
    table.setCell(ReminderTable::Name, 6, "added");
    EXPECT_EQ(shownNames(table), (std::vector<std::string>{"r4", "r2", "r1", "r0", "r3", "added"}));
    table.setRowCount(4);
    table.setRowCount(5);
    EXPECT_EQ(shownNames(table), (std::vector<std::string>{"r4", "r2", "r1", ""}));
    EXPECT_EQ(shownNames(copy), reordered);

    ReminderTable added = copy;
    added.addReminder({"added", "", "", "", CalendarDate{1999, 1, 1}, 9});
    EXPECT_EQ(shownNames(added), (std::vector<std::string>{"r4", "r2", "r1", "r0", "r3", "added"}));
    EXPECT_EQ(added.row(6), (Row{"added", "", "01-01", "1999-01-01", "01", "", "", "9"}));
}

TEST(ReminderTable, ALoadedReminderReadsAsItsEightTexts) {
    ReminderTable table;
    table.setRowCount(6);
    table.setReminder(1, {"Anna", "12/03/1970", "05", "Work", CalendarDate{1970, 3, 12}, 7});
    table.setReminder(2, {"J\xC3\xBCrgen", " 1/2/3", "1", "", std::nullopt, -1});
    const std::string longName(300, 'x');
    table.setReminder(3, {longName, "29/02/2000", "18", "A|B", CalendarDate{2000, 2, 29}, 0});
    // A record number that a row keeps as a number, and the largest there can be.
    int row = 4;
    for (const long record : {999999999L, std::numeric_limits<long>::max()}) {
        table.setReminder(row, {"Bo", "1/2", "7", "Work", CalendarDate{2026, 2, 1}, record});
        EXPECT_EQ(table.row(row), (Row{"Bo", "1/2", "02-01", "2026-02-01", "01", "7", "Work",
                                       std::to_string(record)}));
        ++row;
    }
    EXPECT_EQ(table.row(1),
              (Row{"Anna", "12/03/1970", "03-12", "1970-03-12", "12", "05", "Work", "7"}));
    EXPECT_EQ(table.row(2), (Row{"J\xC3\xBCrgen", " 1/2/3", "", "", "", "1", "", ""}));
    EXPECT_EQ(table.row(3),
              (Row{longName, "29/02/2000", "02-29", "2000-02-29", "29", "18", "A|B", "0"}));
    EXPECT_EQ(table.name(3), longName);
    EXPECT_EQ(table.dateKeyNumber(ReminderTable::FullDateKey, 1), 19700312u + 1);
    EXPECT_EQ(table.dateKeyNumber(ReminderTable::MonthDayKey, 2), 0u);
    EXPECT_EQ(table.dateKeyNumber(ReminderTable::DayKey, 3), 29u + 1);
}

std::string numberedName(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "n%02d", number);
    return text;
}

// Shows the rows in the order of their names, numberedName's.
void showInNameOrder(ReminderTable& table) {
    std::vector<int> order(static_cast<std::size_t>(table.rowCount() - 1));
    for (int row = 1; row < table.rowCount(); ++row) {
        order[std::stoul(table.cell(ReminderTable::Name, row).substr(1))] = row;
    }
    table.reorderDataRows(order);
}

// Rows without record numbers (none of them read from the file) that a sort by name put in
// order keep that order among equal days when sorted by day, in both directions: enough rows that
// an unstable sort would mix them.
TEST(ReminderTable, ASortByDayKeepsTheShownOrderOfRowsWithoutRecordNumbers) {
    constexpr int Rows = 40;
    constexpr int Days = 3;
    ReminderTable table;
    table.setRowCount(Rows + 1);
    for (int row = 1; row <= Rows; ++row) {
        const int name = (row * 7) % Rows;  // stored out of name order
        table.setReminder(
            row, {numberedName(name), "", "", "", CalendarDate{2000, 1, 1 + name % Days}, -1});
    }
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        showInNameOrder(table);
        ASSERT_TRUE(table.sortByNumbers(ReminderTable::DayKey, {}, ascending));
        std::vector<std::string> expected;
        for (int day = 0; day < Days; ++day) {
            for (int name = ascending ? day : Days - 1 - day; name < Rows; name += Days) {
                expected.push_back(numberedName(name));
            }
        }
        EXPECT_EQ(shownNames(table), expected);
    }
}

// A row holds the lengths of its texts in a byte: texts of 255 bytes and of 256, loaded or set
// one by one, read back whole.
TEST(ReminderTable, TextsOnEitherSideOfTheLengthByteReadBackWhole) {
    for (const std::size_t length : {std::size_t{255}, std::size_t{256}}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const std::string dateText = "1/2/" + std::string(length - 4, '0');
        ReminderTable table;
        table.setRowCount(3);
        table.setReminder(1, {name, dateText, "05", "Work", CalendarDate{1970, 3, 12}, 7});
        table.setReminder(2, {"Bob", "1/2", "05", "Work", CalendarDate{1970, 3, 12}, 8});
        table.setCell(ReminderTable::Name, 2, name);
        table.setCell(ReminderTable::DateText, 2, dateText);
        for (const int row : {1, 2}) {
            EXPECT_EQ(table.cell(ReminderTable::Name, row), name);
            EXPECT_EQ(table.name(row), name);
            EXPECT_EQ(table.cell(ReminderTable::DateText, row), dateText);
            EXPECT_EQ(table.cell(ReminderTable::ColourIndex, row), "05");
            EXPECT_EQ(table.cell(ReminderTable::Category, row), "Work");
        }
    }
}

// Texts that are not what a load would write stay exactly as given, in every column.
TEST(ReminderTable, KeepsCellsThatNoLoadWritesAsGiven) {
    ReminderTable table;
    table.setRowCount(3);
    table.setReminder(1, {"Anna", "12/03/1970", "05", "Work", CalendarDate{1970, 3, 12}, 7});
    table.setReminder(2, {"Bob", "01/01/2000", "05", "Work", CalendarDate{2000, 1, 1}, 8});
    const ReminderTable loaded = table;
    const Row odd{"Anna", "x", "3-12", "1970-03-12", "12 ", "123", "Work", "007"};
    for (int column = 0; column < ReminderTable::ColumnCount; ++column) {
        table.setCell(column, 1, odd[column]);
    }
    EXPECT_EQ(table.row(1), odd);
    EXPECT_EQ(table.dateKeyNumber(ReminderTable::FullDateKey, 1), 19700312u + 1);
    EXPECT_EQ(table.dateKeyNumber(ReminderTable::MonthDayKey, 1), std::nullopt);
    EXPECT_EQ(table.categoryIndex(1), std::nullopt);
    table.setDateKeys(1, CalendarDate{1999, 12, 31});
    EXPECT_EQ(table.cell(ReminderTable::MonthDayKey, 1), "12-31");

    // Texts a load could have written stay in the compact form and read back the same; a name,
    // a date text and a colour index written one by one keep each other.
    table.setCell(ReminderTable::ColourIndex, 2, "7");
    table.setCell(ReminderTable::Name, 2, "Bobby");
    table.setCell(ReminderTable::DateText, 2, "02/01/2000");
    table.setDateKeys(2, CalendarDate{2000, 1, 2});
    table.setCell(ReminderTable::Category, 2, "Family");
    table.setCell(ReminderTable::RecordNumber, 2, "0");
    EXPECT_EQ(table.row(2),
              (Row{"Bobby", "02/01/2000", "01-02", "2000-01-02", "02", "7", "Family", "0"}));
    table.setCell(ReminderTable::ColourIndex, 2, "");
    EXPECT_EQ(table.row(2),
              (Row{"Bobby", "02/01/2000", "01-02", "2000-01-02", "02", "", "Family", "0"}));
    EXPECT_EQ(table.name(2), "Bobby");
    EXPECT_NE(table.categoryIndex(2), std::nullopt);
    EXPECT_NE(table.dateKeyNumber(ReminderTable::MonthDayKey, 2), std::nullopt);
    // A copy is a table of its own.
    EXPECT_EQ(loaded.row(1),
              (Row{"Anna", "12/03/1970", "03-12", "1970-03-12", "12", "05", "Work", "7"}));
    EXPECT_EQ(loaded.cell(ReminderTable::Name, 2), "Bob");
}

// Few categories are looked up one by one, many through a table: both give each category one
// index, the same for every row of it.
TEST(ReminderTable, GivesEachCategoryOneIndexHoweverManyThereAre) {
    ReminderTable table;
    table.setRowCount(41);
    for (int row = 1; row <= 40; ++row) {
        const std::string category = std::to_string(row % 20) + "c";
        table.setReminder(row, {"n", "", "", category, std::nullopt, -1});
    }
    ASSERT_EQ(table.categories().size(), 21u);  // the empty category is always there
    for (int row = 1; row <= 20; ++row) {
        const auto index = table.categoryIndex(row);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(table.categoryIndex(row + 20), index);
        EXPECT_EQ(table.categories()[*index], std::to_string(row % 20) + "c");
    }
}

TEST(Trimmed, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmed(" \x01\t"), "");
    EXPECT_EQ(trimmed("\t a b \x1F"), "a b");
    EXPECT_EQ(trimmed("\xC3\xA9"), "\xC3\xA9");
}

}  // namespace
