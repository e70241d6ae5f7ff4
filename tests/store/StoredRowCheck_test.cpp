#include "store/StoredRowCheck.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dates/ShortDateFormat.h"
#include "platform/FileSystemCalls.h"
#include "store/DateInfo.h"
#include "store/RecordBytes.h"
#include "store/ReminderListErrors.h"
#include "store/ReminderLoader.h"
#include "support/TempDir.h"

namespace {

// A name of 50 bytes of Windows-1252 as older lists hold them: longer than its field once it is
// UTF-8.
const std::string LegacyName(50, '\xe9');

class StoredRowCheckTest : public testing::Test {
protected:
    void SetUp() override {
        shortDateFormat() = {"dd/MM/yyyy", '/'};
        writeWholeFile(m_dir.file(ReminderFileName),
                       recordBytes("Anna", "12/03/1970|09|Personal") +
                           recordBytes("Bob", "02/01/1985|02|All") +
                           recordBytes(LegacyName, "01/07/2000|12|Work"));
        loadReminders(m_file, m_dir.path(), AllCategories, m_table, {});
    }
    void TearDown() override { shortDateFormat() = m_savedFormat; }

    int rowOf(long recordNumber) const {
        for (int row = 1; row < m_table.rowCount(); ++row) {
            if (m_table.cell(ReminderTable::RecordNumber, row) == std::to_string(recordNumber)) {
                return row;
            }
        }
        ADD_FAILURE() << "no row shows record " << recordNumber;
        return 1;
    }

    // An edit as the window makes it: the record first, then the row's cells.
    void edit(long recordNumber, const std::string& name, const std::string& category) {
        const int row = rowOf(recordNumber);
        const std::string dateText = m_table.cell(ReminderTable::DateText, row);
        rewriteReminder(m_file, recordNumber, name, joinDateInfo(dateText, "03", category));
        m_table.setCell(ReminderTable::Name, row, name);
        m_table.setCell(ReminderTable::ColourIndex, row, "03");
        m_table.setCell(ReminderTable::Category, row, category);
    }

    ShortDateFormat m_savedFormat = shortDateFormat();
    TempDir m_dir;
    ReminderFile m_file;
    ReminderTable m_table;
};

TEST_F(StoredRowCheckTest, EveryLoadedRowIsStillStored) {
    for (long recordNumber = 0; recordNumber < 3; ++recordNumber) {
        EXPECT_NO_THROW(requireRowStillStored(m_file, m_table, rowOf(recordNumber)))
            << recordNumber;
    }
}

// The row shows the texts as typed; the record holds them cut to its fields.
TEST_F(StoredRowCheckTest, ARowTheProgramWroteIsStillStoredAlsoWhenTheWriteCutItsTexts) {
    std::string longName;
    for (int character = 0; character < 40; ++character) {
        longName += "\xc3\xa9";  // 80 bytes of UTF-8 for a 50-byte field
    }
    edit(1, longName, "A category too long to fit");
    EXPECT_NO_THROW(requireRowStillStored(m_file, m_table, rowOf(1)));
}

// Another program rewrites record 1 in place while the program's own write of record 0 is on its
// way to the disk: the file's state taken after that write holds the other change too, so only
// the record itself shows it. Deleting or editing the row of record 1 would hit another reminder.
TEST_F(StoredRowCheckTest, ARecordRewrittenUnseenByTheFileStateIsRefused) {
    static std::string path;
    path = m_dir.file(ReminderFileName);
    const FileSystemCalls saved = fileSystemCalls();
    fileSystemCalls().fsync = [](int fd) {
        fileSystemCalls().fsync = ::fsync;
        const std::string other = recordBytes("Yvonne", "02/01/1985|02|All");
        const int otherProgram = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_EQ(::pwrite(otherProgram, other.data(), other.size(), RecordSize),
                  static_cast<ssize_t>(other.size()));
        ::close(otherProgram);
        return ::fsync(fd);
    };
    edit(0, "Anna Maria", "Personal");
    fileSystemCalls() = saved;
    const std::string before = readWholeFile(path);

    EXPECT_THROW(requireRowStillStored(m_file, m_table, rowOf(1)), ReminderListChangedOnDisk);
    EXPECT_NO_THROW(requireRowStillStored(m_file, m_table, rowOf(0)));
    EXPECT_NO_THROW(requireRowStillStored(m_file, m_table, rowOf(2)));
    EXPECT_EQ(readWholeFile(path), before);
}

}  // namespace
