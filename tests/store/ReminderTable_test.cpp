#include "store/ReminderTable.h"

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

TEST(Trimmed, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmed(" \x01\t"), "");
    EXPECT_EQ(trimmed("\t a b \x1F"), "a b");
    EXPECT_EQ(trimmed("\xC3\xA9"), "\xC3\xA9");
}

}  // namespace
