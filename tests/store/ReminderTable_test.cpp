#include "store/ReminderTable.h"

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

TEST(ReminderTable, IsEmptyWhenTheFirstNameIsBlank) {
    ReminderTable table;
    table.setCell(ReminderTable::Name, 1, " \t\r\n");
    EXPECT_TRUE(table.isEmpty());
    table.setCell(ReminderTable::Name, 1, " x ");
    EXPECT_FALSE(table.isEmpty());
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

TEST(Trimmed, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmed(" \x01\t"), "");
    EXPECT_EQ(trimmed("\t a b \x1F"), "a b");
    EXPECT_EQ(trimmed("\xC3\xA9"), "\xC3\xA9");
}

}  // namespace
