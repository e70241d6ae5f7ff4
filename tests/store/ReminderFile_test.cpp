#include "store/ReminderFile.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

namespace {

class ReminderFileTest : public testing::Test {
protected:
    TempDir m_dir;
    std::string m_path = m_dir.file("Tervalo.DAT");
    ReminderFile m_file;
    std::string m_first = recordBytes("First", "01/01/2000|01|All");
    std::string m_second = recordBytes("Second", "02/02/2000|02|Work");
};

TEST_F(ReminderFileTest, ReadsWholeRecordsAndIgnoresAnIncompleteTail) {
    writeWholeFile(m_path, m_first + m_second + "tail");
    m_file.open(m_path);
    EXPECT_EQ(m_file.sizeInRecords(), 2);

    RecordBuffer buffer;
    m_file.seek(1);
    m_file.read(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), m_second);
    EXPECT_EQ(m_file.position(), 2);
    EXPECT_THROW(m_file.read(buffer), FileError);
}

TEST_F(ReminderFileTest, WritesAtThePositionAndOverwritesAnIncompleteTail) {
    writeWholeFile(m_path, m_first + "tail");
    m_file.open(m_path);
    m_file.seek(1);
    m_file.write(recordBuffer(m_second));
    EXPECT_EQ(m_file.position(), 2);
    m_file.seek(0);
    m_file.write(recordBuffer(m_second));
    EXPECT_EQ(readWholeFile(m_path), m_second + m_second);
    EXPECT_EQ(m_file.sizeInRecords(), 2);
}

TEST_F(ReminderFileTest, OpenDoesNotCreateAndCreateEmptyTruncates) {
    EXPECT_THROW(m_file.open(m_path), FileError);
    EXPECT_FALSE(fileExists(m_path));

    writeWholeFile(m_path, m_first);
    ReminderFile::createEmpty(m_path);
    EXPECT_EQ(readWholeFile(m_path), "");
    EXPECT_FALSE(m_file.isOpen());
}

TEST_F(ReminderFileTest, ReopeningStartsAtRecordZero) {
    writeWholeFile(m_path, m_first + m_second);
    m_file.open(m_path);
    m_file.seek(2);
    m_file.open(m_path);
    EXPECT_EQ(m_file.position(), 0);
    m_file.close();
    EXPECT_FALSE(m_file.isOpen());
    m_file.close();
    EXPECT_THROW(m_file.sizeInRecords(), FileError);
}

TEST_F(ReminderFileTest, FailingWriteRaisesFileErrorNamingTheFile) {
    writeWholeFile(m_path, m_first);
    FailingFileStep failure(FileStep::Write, "Tervalo.DAT");
    m_file.open(m_path);
    try {
        m_file.write(recordBuffer(m_second));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(m_path), std::string::npos) << error.what();
    }
    EXPECT_EQ(readWholeFile(m_path), m_first);
}

}  // namespace
