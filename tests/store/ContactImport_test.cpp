#include "store/ContactImport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/ShortDateFormat.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderRecord.h"
#include "support/TempDir.h"

namespace {

class ContactImportTest : public testing::Test {
protected:
    ContactImportTest() { shortDateFormat() = {"dd/MM/yyyy", '/'}; }
    ~ContactImportTest() override { shortDateFormat() = m_saved; }

    // The stored records as "name|DateInfo" texts.
    std::vector<std::string> records() const {
        const std::string bytes = readWholeFile(m_folder.file("Tervalo.DAT"));
        std::vector<std::string> texts;
        for (std::size_t at = 0; at + RecordSize <= bytes.size(); at += RecordSize) {
            const RecordBuffer buffer = recordBuffer(bytes.substr(at, RecordSize));
            texts.push_back(recordName(buffer) + "|" + recordDateInfo(buffer));
        }
        return texts;
    }

    TempDir m_folder;

private:
    ShortDateFormat m_saved = shortDateFormat();
};

ContactCards someCards() {
    ContactCards cards;
    cards.dates = {{"Anna Smith", {1969, 1, 16}, false},
                   {"Anna Smith", {1995, 6, 10}, true},
                   {"Bob", {std::nullopt, 2, 29}, false}};
    cards.unreadableCards = 2;
    cards.cardsWithoutDate = 1;
    return cards;
}

TEST_F(ContactImportTest, AppendsOneReminderPerDateAfterTheStoredOnes) {
    writeWholeFile(m_folder.file("Tervalo.DAT"), recordBytes("Old", "01/01/1950|04|Work"));
    const ContactImportResult result = importContactDates(m_folder.path(), someCards());
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.alreadyPresent, 0);
    EXPECT_EQ(records(), (std::vector<std::string>{
                             "Old|01/01/1950|04|Work", "Anna Smith|16/01/1969|18|Personal",
                             "Anna Smith (anniversary)|10/06/1995|18|Personal",
                             "Bob|29/02/1604|18|Personal"}));
    EXPECT_EQ(importSummary(result),
              "3 reminders added, 0 already present, 2 unreadable cards skipped, 1 card without "
              "a date.");
}

TEST_F(ContactImportTest, ASecondImportFindsEveryDatePresent) {
    importContactDates(m_folder.path(), someCards());
    const ContactImportResult again = importContactDates(m_folder.path(), someCards());
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyPresent, 3);
    EXPECT_EQ(records().size(), 3u);
    EXPECT_EQ(importSummary({1, 0, 0, 0}), "1 reminder added, 0 already present.");
}

TEST_F(ContactImportTest, ANameCutToTheFieldStillFindsItself) {
    ContactCards cards;
    const std::string longName(48, 'x');
    cards.dates = {{longName, {1980, 5, 5}, true}, {longName, {1980, 5, 5}, true}};
    const ContactImportResult result = importContactDates(m_folder.path(), cards);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.alreadyPresent, 1);
    EXPECT_EQ(records(), (std::vector<std::string>{longName + " (|05/05/1980|18|Personal"}));
}

TEST_F(ContactImportTest, AStoredDateThatDoesNotReadStopsBeforeAnythingIsWritten) {
    const std::string stored = recordBytes("Broken", "31/02/1970|18|All");
    writeWholeFile(m_folder.file("Tervalo.DAT"), stored);
    EXPECT_THROW(importContactDates(m_folder.path(), someCards()), ConversionError);
    EXPECT_EQ(readWholeFile(m_folder.file("Tervalo.DAT")), stored);
}

TEST_F(ContactImportTest, AnUnreadableVCardFileIsAFileError) {
    EXPECT_THROW(importVCardFile(m_folder.file("missing.vcf"), m_folder.path()), FileError);
}

// Counts the flushes of files to disk while it lives (the folder's flush after a rename aside).
class CountedFlushes {
public:
    CountedFlushes() : m_saved(fileSystemCalls()) {
        count() = 0;
        fileSystemCalls().fsync = [](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
                ++count();
            }
            return ::fsync(fd);
        };
    }
    ~CountedFlushes() { fileSystemCalls() = m_saved; }
    CountedFlushes(const CountedFlushes&) = delete;
    CountedFlushes& operator=(const CountedFlushes&) = delete;

    static int& count() {
        static int flushes = 0;
        return flushes;
    }

private:
    FileSystemCalls m_saved;
};

TEST_F(ContactImportTest, AddsEveryDateInOneReplaceWithOneFlush) {
    const std::string old = recordBytes("Old", "01/01/1950|04|Work");
    writeWholeFile(m_folder.file("Tervalo.DAT"), old);
    {
        const CountedFlushes flushes;
        EXPECT_EQ(importContactDates(m_folder.path(), someCards()).added, 3);
        EXPECT_EQ(CountedFlushes::count(), 1);
    }
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(filesIn(m_folder.path()), std::vector<std::string>{"Tervalo.DAT"});
}

TEST_F(ContactImportTest, AFailedWriteLeavesTheOldListWhole) {
    const std::string old = recordBytes("Old", "01/01/1950|04|Work");
    writeWholeFile(m_folder.file("Tervalo.DAT"), old);
    for (const FileStep step : {FileStep::Write, FileStep::Fsync, FileStep::Rename}) {
        const FailingFileStep failing(step, "Tervalo.BAK");
        EXPECT_THROW(importContactDates(m_folder.path(), someCards()), FileError);
        EXPECT_EQ(readWholeFile(m_folder.file("Tervalo.DAT")), old);
        EXPECT_EQ(filesIn(m_folder.path()), std::vector<std::string>{"Tervalo.DAT"});
    }
}

TEST_F(ContactImportTest, ReadsOnlyRegularFilesUpToTheLimit) {
    const std::string huge = m_folder.file("huge.vcf");
    writeWholeFile(huge, "");
    // Sparse: no disk space, and the size alone refuses it before a byte is read.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(VCardFileLimit) + 1), 0);
    const std::string fifo = m_folder.file("fifo.vcf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, reason] : std::vector<std::pair<std::string, std::string>>{
             {huge, "it is larger than 256 MiB"},
             {fifo, "it is not a regular file"},
             {"/dev/zero", "it is not a regular file"}}) {
        try {
            importVCardFile(path, m_folder.path());
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(fileExists(m_folder.file("Tervalo.DAT")));
    // An address book of many megabytes is far inside the limit.
    const std::string card =
        "BEGIN:VCARD\r\nFN:Anna\r\nBDAY:1969-01-16\r\nPHOTO:" + std::string(8 * 1024 * 1024, 'A') +
        "\r\nEND:VCARD\r\n";
    writeWholeFile(m_folder.file("photos.vcf"), card);
    EXPECT_EQ(importVCardFile(m_folder.file("photos.vcf"), m_folder.path()).added, 1);
}

}  // namespace
