#include "views/main/logic/ListText.h"

#include <gtest/gtest.h>

#include "store/ReminderTable.h"

namespace {

ReminderTable threeReminders() {
    ReminderTable table;
    table.setRowCount(4);
    table.setRow(0, {"Name", "Date", "", "", "", "", "", ""});
    table.setRow(1, {"Anna", "12/03/1970", "03-12", "1970-03-12", "12", "09", "Personal", "0"});
    table.setRow(2, {"Bob", "02/01/1985", "01-02", "1985-01-02", "02", "02", "All", "1"});
    table.setRow(3, {"Carla", "01/07/2000", "07-01", "2000-07-01", "01", "12", "Work", "2"});
    return table;
}

TEST(ListText, ClipboardRowsAreSeparatedByACarriageReturnAlone) {
    EXPECT_EQ(clipboardText(threeReminders()),
              "Name\tDate\rAnna\t12/03/1970\rBob\t02/01/1985\rCarla\t01/07/2000");
    EXPECT_EQ(listFileText(threeReminders()),
              "Name\tDate\nAnna\t12/03/1970\nBob\t02/01/1985\nCarla\t01/07/2000\n");
}

TEST(ListText, AnEmptyTableGivesTheHeaderAndALoneTab) {
    ReminderTable table;
    table.setRow(0, {"Name", "Date", "", "", "", "", "", ""});
    EXPECT_EQ(clipboardText(table), "Name\tDate\r\t");
    EXPECT_EQ(listFileText(table), "Name\tDate\n");
}

}  // namespace
