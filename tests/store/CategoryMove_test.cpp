#include "store/CategoryMove.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderFile.h"
#include "store/ReminderListErrors.h"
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

const std::string MovedRecords =
    recordBytes("Anna", "12/03/1970|09|All") + recordBytes("Bob", "02/01/1985|02|work") +
    recordBytes("Carla", "01/07/2000|12|All") + recordBytes("Dora", "24/12/1990|05|Work");

TEST_F(CategoryMoveTest, RewritesTheShownRecordsAtOnceThenRunsTheRest) {
    m_file.open(m_path);
    std::string fileWhenAfterwardsRan;
    moveCategoryToAll(m_table, m_file, "Work",
                      [&] { fileWhenAfterwardsRan = readWholeFile(m_path); });

    EXPECT_EQ(fileWhenAfterwardsRan, MovedRecords);
    EXPECT_EQ(readWholeFile(m_path), MovedRecords);
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 0), "Work");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 1), "All");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 2), "All");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 3), "work");
    // The file is open on the new records, under the same numbers.
    ASSERT_TRUE(m_file.isOpen());
    EXPECT_NO_THROW(m_file.checkWritable());
    EXPECT_EQ(m_file.sizeInRecords(), 4);
    EXPECT_FALSE(fileExists(m_dir.file(BackupFileName)));
}

// A full disk, while the records are written or while the rest is, leaves the records and the
// cells as they were, and the rest is not run after a failed rewrite.
TEST_F(CategoryMoveTest, AFailureLeavesTheFileAsItWas) {
    {
        FailingFileStep failing(FileStep::Write, BackupFileName);
        m_file.open(m_path);
        bool ran = false;
        EXPECT_THROW(moveCategoryToAll(m_table, m_file, "Work", [&] { ran = true; }), FileError);
        EXPECT_FALSE(ran);
    }
    EXPECT_EQ(readWholeFile(m_path), m_records);

    m_file.open(m_path);
    EXPECT_THROW(
        moveCategoryToAll(m_table, m_file, "Work",
                          [] { throw FileError("Unable to write to Tervalo.INI", ENOSPC); }),
        FileError);
    EXPECT_EQ(readWholeFile(m_path), m_records);
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 1), "Work");
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 2), "Work");
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{ReminderFileName});
}

TEST_F(CategoryMoveTest, AListThatCannotTakeTheChangeIsLeftAlone) {
    m_file.open(m_path);
    const std::string replaced = recordBytes("Other", "05/05/2005|05|Work");
    writeWholeFile(m_path + ".new", replaced);
    std::filesystem::rename(m_path + ".new", m_path);
    bool ran = false;
    EXPECT_THROW(moveCategoryToAll(m_table, m_file, "Work", [&] { ran = true; }),
                 ReminderListChangedOnDisk);
    EXPECT_EQ(readWholeFile(m_path), replaced);

    std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);
    m_file.open(m_path);
    EXPECT_THROW(moveCategoryToAll(m_table, m_file, "Work", [&] { ran = true; }),
                 ReminderListReadOnly);
    EXPECT_EQ(readWholeFile(m_path), replaced);
    EXPECT_EQ(m_table.cell(ReminderTable::Category, 1), "Work");
    EXPECT_FALSE(ran);
}

// Another program put Xaver at Carla's record where the file's state cannot show it (played by
// opening the file again after the change): nothing is moved.
TEST_F(CategoryMoveTest, ARecordRewrittenUnseenIsNotMoved) {
    std::string rewritten = m_records;
    rewritten.replace(2 * RecordSize, RecordSize, recordBytes("Xaver", "01/07/2000|12|Work"));
    writeWholeFile(m_path, rewritten);
    m_file.open(m_path);
    bool ran = false;
    EXPECT_THROW(moveCategoryToAll(m_table, m_file, "Work", [&] { ran = true; }),
                 ReminderListChangedOnDisk);
    EXPECT_EQ(readWholeFile(m_path), rewritten);
    EXPECT_FALSE(ran);
}

// Names as older writers left them; the last row of the table holds one, and the move must reach
// it.
TEST(CategoryMoveNames, TheLastRowIsMovedAndEveryNameKeepsItsStoredBytes) {
    const std::string windows1252 = std::string(30, '\xFC') + std::string(20, 'x');  // 80 in UTF-8
    const std::string utf8 = "J\xC3\xBCrgen";
    const std::string other = recordBytes("Other", "01/01/2001|01|Work");
    TempDir dir;
    const std::string path = dir.file(ReminderFileName);
    const std::string shortWindows1252 = "J\xFCrgen";  // would fit as UTF-8, yet keeps its bytes
    writeWholeFile(path, other + recordBytes(windows1252, "12/03/1970|09|Club") +
                             recordBytes(shortWindows1252, "03/03/1933|03|Club") +
                             recordBytes(utf8, "02/01/1985|02|Club"));
    ReminderFile file;
    ReminderTable table;
    loadReminders(file, dir.path(), AllCategories, table, {});

    moveCategoryToAll(table, file, "Club", [] {});
    file.close();

    EXPECT_EQ(readWholeFile(path), other + recordBytes(windows1252, "12/03/1970|09|All") +
                                       recordBytes(shortWindows1252, "03/03/1933|03|All") +
                                       recordBytes(utf8, "02/01/1985|02|All"));
    EXPECT_EQ(table.cell(ReminderTable::Category, 4), "All");
}

}  // namespace
