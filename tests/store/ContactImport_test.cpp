#include "store/ContactImport.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/ShortDateFormat.h"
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

}  // namespace
