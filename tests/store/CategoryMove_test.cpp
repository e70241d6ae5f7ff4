#include "store/CategoryMove.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderFile.h"
#include "store/ReminderLoader.h"
#include "store/ReminderTable.h"
#include "support/TempDir.h"

namespace {

// Four reminders on file; the table shows three of them in sorted order, as a filter and a sort
// leave it, and Dora's record is not shown.
class CategoryMoveTest : public testing::Test {
protected:
    void SetUp() override {
        writeWholeFile(m_path, m_records);
        m_table.setRowCount(4);
        m_table.setRow(0, {"Name", "Date", "", "", "", "", "Work", ""});
        m_table.setRow(1, {"Carla", "01/07/2000", "", "", "", "12", "Work", "2"});
        m_table.setRow(2, {"Anna", "12/03/1970", "", "", "", "09", "Work", "0"});
        m_table.setRow(3, {"Bob", "02/01/1985", "", "", "", "02", "work", "1"});
    }

    TempDir m_dir;
    std::string m_path = m_dir.file(ReminderFileName);
    std::string m_records =
        recordBytes("Anna", "12/03/1970|09|Work") + recordBytes("Bob", "02/01/1985|02|work") +
        recordBytes("Carla", "01/07/2000|12|Work") + recordBytes("Dora", "24/12/1990|05|Work");
    ReminderTable m_table;
    ReminderFile m_file;
};

TEST_F(CategoryMoveTest, InUseOnlyByShownRowsWithTheExactName) {
    EXPECT_TRUE(categoryInUse(m_table, "Work"));
    EXPECT_TRUE(categoryInUse(m_table, "work"));
    EXPECT_FALSE(categoryInUse(m_table, "WORK"));
    EXPECT_FALSE(categoryInUse(m_table, "Club"));

    ReminderTable empty;
    empty.setRow(0, {"Name", "Date", "", "", "", "", "", ""});
    EXPECT_FALSE(categoryInUse(empty, ""));
}

TEST_F(CategoryMoveTest, RewritesTheShownRecordsInPlace) {
    m_file.open(m_path);
    moveCategoryToAll(m_table, m_file, "Work");
    m_file.close();

    EXPECT_EQ(readWholeFile(m_path), recordBytes("Anna", "12/03/1970|09|All") +
                                         recordBytes("Bob", "02/01/1985|02|work") +
                                         recordBytes("Carla", "01/07/2000|12|All") +
                                         recordBytes("Dora", "24/12/1990|05|Work"));
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 0), "Work");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 1), "All");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 2), "All");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 3), "work");
}

TEST_F(CategoryMoveTest, AFailingWriteStopsAtItsRow) {
    FailingFileStep failing(FileStep::Write, ReminderFileName);
    m_file.open(m_path);
    EXPECT_THROW(moveCategoryToAll(m_table, m_file, "Work"), FileError);
    m_file.close();
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 1), "All");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 2), "Work");
    EXPECT_EQ(readWholeFile(m_path), m_records);
}

}  // namespace
