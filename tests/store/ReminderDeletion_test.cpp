/*
 * Checks that deleting records rewrites the reminder file without them, and that a failure on the
 * way leaves the old file whole. The rewrite goes through a backup file in the same folder, which
 * is gone afterwards. A deletion needs the reminder file open and leaves it closed, so a test that
 * deletes twice opens it again. The failure cases make one file step fail at a time.
 */
#include "store/ReminderLoader.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

namespace {

// Each record has its own name, so a wrong record deleted or a changed order shows in the bytes.
std::string numberedRecords(int count) {
    std::string content;
    for (int i = 0; i < count; ++i) {
        content += recordBytes("Reminder " + std::to_string(i), "01/01/2000|18|All");
    }
    return content;
}

// Records count from 0. For the last one the second part starts right at the end of the content
// and is empty; a number beyond that throws.
std::string withoutRecord(const std::string& content, long recordNumber) {
    return content.substr(0, recordNumber * RecordSize) +
           content.substr((recordNumber + 1) * RecordSize);
}

class ReminderDeletionTest : public testing::Test {
protected:
    std::string dataFile() const { return m_dir.file(ReminderFileName); }
    std::string backupFile() const { return m_dir.file(BackupFileName); }

    TempDir m_dir;
    ReminderFile m_file;
    std::string m_three = numberedRecords(3);
};

TEST_F(ReminderDeletionTest, DeletingTheFirstOfThreeKeepsTheOthersInOrder) {
    writeWholeFile(dataFile(), m_three);
    m_file.open(dataFile());
    deleteReminderRecord(m_file, m_dir.path(), 0);
    EXPECT_EQ(readWholeFile(dataFile()), withoutRecord(m_three, 0));
    EXPECT_FALSE(fileExists(backupFile()));
    EXPECT_FALSE(m_file.isOpen());
}

TEST_F(ReminderDeletionTest, DropsAnIncompleteTailAndCanEmptyTheFile) {
    writeWholeFile(dataFile(), m_three + "tail");
    m_file.open(dataFile());
    // Record 2 is the last whole one; the four bytes of "tail" behind it must go as well, leaving
    // 164 bytes.
    deleteReminderRecord(m_file, m_dir.path(), 2);
    EXPECT_EQ(readWholeFile(dataFile()), withoutRecord(m_three, 2));

    const std::string one = numberedRecords(1);
    writeWholeFile(dataFile(), one);
    m_file.open(dataFile());
    deleteReminderRecord(m_file, m_dir.path(), 0);
    // Deleting the only record leaves a file of zero bytes, not a folder without the file.
    EXPECT_TRUE(fileExists(dataFile()));
    EXPECT_EQ(readWholeFile(dataFile()), "");
}

TEST_F(ReminderDeletionTest, SeveralRecordsGoInOneRewriteWhateverTheirOrder) {
    const std::string five = numberedRecords(5);
    writeWholeFile(dataFile(), five);
    m_file.open(dataFile());
    // The numbers mean positions before the deletion, so removing record 0 must not shift 3 and 4.
    // Records 1 and 2 remain, which are the 164 bytes from byte 82 on.
    deleteReminderRecords(m_file, m_dir.path(), {3, 0, 4});
    EXPECT_EQ(readWholeFile(dataFile()), five.substr(RecordSize, 2 * RecordSize));
    EXPECT_FALSE(fileExists(backupFile()));
}

struct FailureCase {
    FileStep step;
    const char* fileName;
};

class DeletionFailureTest : public ReminderDeletionTest,
                            public testing::WithParamInterface<FailureCase> {};

TEST_P(DeletionFailureTest, LeavesTheReminderFileWholeAndRaises) {
    writeWholeFile(dataFile(), m_three);
    {
        // The failure object lives in a block of its own, so it is gone before the checks read the
        // file back.
        FailingFileStep failure(GetParam().step, GetParam().fileName);
        // Opening belongs inside the check, because in the first case it is already the open of
        // Tervalo.DAT that fails.
        EXPECT_THROW(
            {
                m_file.open(dataFile());
                deleteReminderRecord(m_file, m_dir.path(), 1);
            },
            FileError);
    }
    EXPECT_EQ(readWholeFile(dataFile()), m_three);
    // A half-written backup must not stay behind either: the reminder file is the one file left in
    // the folder.
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{ReminderFileName});
}

INSTANTIATE_TEST_SUITE_P(EachFileStep, DeletionFailureTest,
                         testing::Values(FailureCase{FileStep::Open, "Tervalo.DAT"},
                                         FailureCase{FileStep::Close, "Tervalo.DAT"},
                                         FailureCase{FileStep::Open, "Tervalo.BAK"},
                                         FailureCase{FileStep::Write, "Tervalo.BAK"},
                                         FailureCase{FileStep::Fsync, "Tervalo.BAK"},
                                         FailureCase{FileStep::Close, "Tervalo.BAK"},
                                         FailureCase{FileStep::Rename, "Tervalo.BAK"}));

}  // namespace
