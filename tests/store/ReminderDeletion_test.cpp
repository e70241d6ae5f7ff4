#include "store/ReminderLoader.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

namespace {

std::string numberedRecords(int count) {
    std::string content;
    for (int i = 0; i < count; ++i) {
        content += recordBytes("Reminder " + std::to_string(i), "01/01/2000|18|All");
    }
    return content;
}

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
    deleteReminderRecord(m_file, m_dir.path(), 2);
    EXPECT_EQ(readWholeFile(dataFile()), withoutRecord(m_three, 2));

    const std::string one = numberedRecords(1);
    writeWholeFile(dataFile(), one);
    deleteReminderRecord(m_file, m_dir.path(), 0);
    EXPECT_TRUE(fileExists(dataFile()));
    EXPECT_EQ(readWholeFile(dataFile()), "");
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
        FailingFileStep failure(GetParam().step, GetParam().fileName);
        EXPECT_THROW(deleteReminderRecord(m_file, m_dir.path(), 1), FileError);
    }
    EXPECT_EQ(readWholeFile(dataFile()), m_three);
    EXPECT_FALSE(fileExists(backupFile()));
}

INSTANTIATE_TEST_SUITE_P(EachFileStep, DeletionFailureTest,
                         testing::Values(FailureCase{FileStep::Open, "Tervalo.DAT"},
                                         FailureCase{FileStep::Close, "Tervalo.DAT"},
                                         FailureCase{FileStep::Open, "Tervalo.BAK"},
                                         FailureCase{FileStep::Write, "Tervalo.BAK"},
                                         FailureCase{FileStep::Fsync, "Tervalo.BAK"},
                                         FailureCase{FileStep::Close, "Tervalo.BAK"},
                                         FailureCase{FileStep::Rename, "Tervalo.BAK"}));

// The whole file in one read; the many large files of the kill test make reading a character at
// a time too slow.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Writes a few kilobytes at a time with a pause, so that many kills land while the new content
// is being written.
ssize_t slowWrite(int fd, const void* data, size_t size) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return ::write(fd, data, std::min<size_t>(size, 8192));
}

// Deletes a record in a child process and returns the child's id.
pid_t startDeletion(const std::string& dataDir, long recordNumber) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            fileSystemCalls().write = slowWrite;
            ReminderFile file;
            deleteReminderRecord(file, dataDir, recordNumber);
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    return child;
}

TEST_F(ReminderDeletionTest, KilledDeletionLeavesEitherTheOldOrTheNewRecords) {
    const long deleted = 10'000;
    const std::string oldContent = numberedRecords(20'000);
    const std::string newContent = withoutRecord(oldContent, deleted);

    // The time of an undisturbed deletion sets the range of the moments to kill at.
    writeWholeFile(dataFile(), oldContent);
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = startDeletion(m_dir.path(), deleted);
    ASSERT_GT(timed, 0);
    int status = 0;
    waitpid(timed, &status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(contentOf(dataFile()) == newContent);

    const unsigned seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killDelay(
        0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    int oldSeen = 0;
    int newSeen = 0;
    for (int run = 0; run < 30; ++run) {
        writeWholeFile(dataFile(), oldContent);
        const pid_t child = startDeletion(m_dir.path(), deleted);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        const std::string content = contentOf(dataFile());
        if (content == oldContent) {
            ++oldSeen;
        } else if (content == newContent) {
            ++newSeen;
        } else {
            ADD_FAILURE() << "run " << run << " (seed " << seed << "): the file holds "
                          << content.size() << " bytes, neither the old nor the new records";
        }
    }
    // Seeing both outcomes shows that the kills were spread over the deletion, not all before or
    // all after it.
    RecordProperty("oldSeen", oldSeen);
    RecordProperty("newSeen", newSeen);
    EXPECT_GT(oldSeen, 0) << "seed " << seed;
    EXPECT_GT(newSeen, 0) << "seed " << seed;
}

}  // namespace
