/*
 * Takes contact dates, built by hand or read from a vCard file, through the import into
 * Tervalo.DAT and checks both the stored records and the sentence that importSummary makes of the
 * result. The records are read back from the file's bytes, so a wrong count in the result cannot
 * hide a wrong list. Imports that are refused or fail must leave the earlier list byte for byte
 * and no helper file beside it. The short date format and the table of file system calls are
 * shared state, so the classes that change them put the saved value back in their destructors.
 */
#include "store/ContactImport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "dates/ShortDateFormat.h"
#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderListErrors.h"
#include "store/ReminderRecord.h"
#include "support/TempDir.h"

namespace {

class ContactImportTest : public testing::Test {
protected:
    // The expected records spell their dates in this form, 16 January 1969 as 16/01/1969, so the
    // format is set here whatever it was before.
    ContactImportTest() { shortDateFormat() = {"dd/MM/yyyy", '/'}; }
    ~ContactImportTest() override { shortDateFormat() = m_saved; }

    // The stored records as "name|DateInfo" texts.
    std::vector<std::string> records() const {
        const std::string bytes = readWholeFile(m_folder.file("Tervalo.DAT"));
        std::vector<std::string> texts;
        // Only whole records are taken: a shorter rest at the end of the file is passed over, and
        // a file smaller than one record gives an empty list.
        for (std::size_t at = 0; at + RecordSize <= bytes.size(); at += RecordSize) {
            const RecordBuffer buffer = recordBuffer(bytes.substr(at, RecordSize));
            texts.push_back(recordName(buffer) + "|" + recordDateInfo(buffer));
        }
        return texts;
    }

    TempDir m_folder;

private:
    // Initialised before the constructor's body runs, so it holds the format from before the
    // fixture set its own.
    ShortDateFormat m_saved = shortDateFormat();
};

// Three dates become records: two for the same person, told apart by the label, and one without a
// year. The skipped dates and the card without a date never reach the file and show up only in the
// summary.
ContactCards someCards() {
    ContactCards cards;
    cards.dates = {{"Anna Smith", {1969, 1, 16}, ""},
                   {"Anna Smith", {1995, 6, 10}, AnniversaryLabel},
                   {"Bob", {std::nullopt, 2, 29}, ""}};
    cards.skipped = {{SkipReason::Unreadable, "Carl"}, {SkipReason::Unreadable, "Dora"}};
    cards.cardsWithoutDate = 1;
    return cards;
}

TEST_F(ContactImportTest, AppendsOneReminderPerDateAfterTheStoredOnes) {
    writeWholeFile(m_folder.file("Tervalo.DAT"), recordBytes("Old", "01/01/1950|04|Work"));
    const ContactImportResult result = importContactDates(m_folder.path(), someCards());
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.alreadyPresent, 0);
    // Bob's missing year is stored as 1604, a leap year, so 29 February remains a date that
    // exists.
    EXPECT_EQ(records(), (std::vector<std::string>{
                             "Old|01/01/1950|04|Work", "Anna Smith|16/01/1969|18|Personal",
                             "Anna Smith (anniversary)|10/06/1995|18|Personal",
                             "Bob|29/02/1604|18|Personal"}));
    EXPECT_EQ(importSummary(result),
              "3 reminders added, 0 already present, 2 unreadable dates skipped (Carl, Dora), 1 "
              "card without a date.");
}

TEST_F(ContactImportTest, ASecondImportFindsEveryDatePresent) {
    importContactDates(m_folder.path(), someCards());
    // Presence is judged by the name as it is stored: the second date of Anna Smith is on file as
    // "Anna Smith (anniversary)", and the bare name with that date would not match it.
    const ContactImportResult again = importContactDates(m_folder.path(), someCards());
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyPresent, 3);
    EXPECT_EQ(records().size(), 3u);
    // The counts of added and present reminders are told even when zero; the parts about skipped
    // dates and cards without a date are left out when there are none.
    EXPECT_EQ(importSummary({1, 0, {}, 0}), "1 reminder added, 0 already present.");
}

TEST_F(ContactImportTest, TheSummaryCountsTheSkippedDatesByReason) {
    ContactImportResult result{2, 1, {}, 2};
    // Six dates but five different names, as Anna comes twice. The summary counts dates and lists
    // each name once: three are written out and 5 - 3 = 2 are left for "and 2 more".
    for (const char* name : {"Anna", "Bob", "Anna", "Carl", "Dora", "Emil"}) {
        result.skipped.push_back({SkipReason::GivenAsText, name});
    }
    // Added after the dates given as text, yet told before them: the summary is ordered by reason,
    // not by arrival. Anna is named again here, since repeated names are dropped only within one
    // reason.
    result.skipped.push_back({SkipReason::Unreadable, "Anna"});
    // Without a name there is nothing to list, so this reason gets a count and no brackets.
    result.skipped.push_back({SkipReason::WithoutName, ""});
    result.skipped.push_back({SkipReason::WithoutName, ""});
    result.skipped.push_back({SkipReason::CardNotEnded, "Fred"});
    EXPECT_EQ(importSummary(result),
              "2 reminders added, 1 already present, 1 unreadable date skipped (Anna), 6 dates "
              "given as text skipped (Anna, Bob, Carl and 2 more), 2 dates without a name "
              "skipped, 1 date of a card cut off before its end skipped (Fred), 2 cards without "
              "a date.");
    EXPECT_EQ(importSummary({0, 0, {{SkipReason::GivenAsText, "Anna Smith"}}, 0}),
              "0 reminders added, 0 already present, 1 date given as text skipped (Anna Smith).");
}

// A year before 1800 is stored as the unknown year, and the summary says which dates lost it and
// which cards were read in a stand-in character set.
TEST_F(ContactImportTest, PlaceholderYearsAndUnknownCharacterSetsAreNamed) {
    ContactCards cards;
    // The last value marks a date whose year was given but not kept. A date that merely has no
    // year, like Bob's in someCards(), is stored with 1604 as well but is not reported. The
    // summary uses the contact's name, so Carl appears without his label.
    cards.dates = {{"Anna", {std::nullopt, 1, 1, true}, ""},
                   {"Bob", {1985, 3, 2}, ""},
                   {"Carl", {std::nullopt, 4, 2, true}, AnniversaryLabel}};
    cards.namesInUnknownCharset = {"Bj\xC3\xB6rn"};
    const ContactImportResult result = importContactDates(m_folder.path(), cards);
    EXPECT_EQ(records(),
              (std::vector<std::string>{"Anna|01/01/1604|18|Personal", "Bob|02/03/1985|18|Personal",
                                        "Carl (anniversary)|02/04/1604|18|Personal"}));
    EXPECT_EQ(importSummary(result),
              "3 reminders added, 0 already present, 2 years before 1800 taken as unknown (Anna, "
              "Carl), 1 card in an unknown character set read as Windows-1252 (Bj\xC3\xB6rn).");
}

struct LongNameCase {
    std::string name;
    std::string label;
    std::string stored;
};

class LongNameTest : public ContactImportTest, public testing::WithParamInterface<LongNameCase> {};

// A label tells an anniversary from a birthday: a long name gives way to it, at a character's
// end, and a second import finds the shortened name.
TEST_P(LongNameTest, KeepsTheLabelWhole) {
    const LongNameCase& example = GetParam();
    const ContactDate date{example.name, {1980, 5, 5}, example.label};
    EXPECT_EQ(contactReminderName(date), example.stored);
    ContactCards cards;
    // The same date twice in one import: the second must be found among those just added, not only
    // among those on file, so one is added. The next import then finds both present.
    cards.dates = {date, date};
    EXPECT_EQ(importContactDates(m_folder.path(), cards).added, 1);
    EXPECT_EQ(importContactDates(m_folder.path(), cards).alreadyPresent, 2);
    EXPECT_EQ(records(), std::vector<std::string>{example.stored + "|05/05/1980|18|Personal"});
}

const std::string Ten = "abcdefghij";

// A stored name takes at most 50 bytes. " (anniversary)" takes 14 of them and leaves 36 for the
// name, so 40 letters are cut to 36 and 36 letters stay whole. With "ö" in bytes 36 and 37 the
// name ends at 35. In the last case the name and the bracketed label get 25 bytes each: 2 for "
// (", 22 of the label's 30 letters and 1 for ")".
INSTANTIATE_TEST_SUITE_P(
    Names, LongNameTest,
    testing::Values(
        LongNameCase{Ten + Ten + Ten + Ten, "anniversary",
                     Ten + Ten + Ten + "abcdef (anniversary)"},
        LongNameCase{Ten + Ten + Ten + "abcdef", "anniversary",
                     Ten + Ten + Ten + "abcdef (anniversary)"},
        LongNameCase{Ten + Ten + Ten + "abcdefg", "", Ten + Ten + Ten + "abcdefg"},
        LongNameCase{Ten + Ten + Ten + Ten + Ten + "x", "", Ten + Ten + Ten + Ten + Ten},
        // "ö" takes two bytes: the name ends before the one that would not fit whole.
        LongNameCase{Ten + Ten + Ten + "abcde\xC3\xB6", "anniversary",
                     Ten + Ten + Ten + "abcde (anniversary)"},
        // No blank is left before the label.
        LongNameCase{Ten + Ten + Ten + "abcde  ghij", "anniversary",
                     Ten + Ten + Ten + "abcde (anniversary)"},
        // A label that would take more than half of the room is shortened too.
        LongNameCase{Ten + Ten + Ten, Ten + Ten + Ten, Ten + Ten + "abcde (" + Ten + Ten + "ab)"}));

// Here the name and label were joined first and then cut at 50 bytes: 48 letters and " (". The
// present rule gives 36 letters and the whole label instead, so the import has to look for the
// older form too, or the date would be added a second time.
TEST_F(ContactImportTest, ANameCutWholeByAnEarlierImportIsFound) {
    const std::string longName(48, 'x');
    writeWholeFile(m_folder.file("Tervalo.DAT"),
                   recordBytes(longName + " (", "05/05/1980|18|Personal"));
    ContactCards cards;
    cards.dates = {{longName, {1980, 5, 5}, AnniversaryLabel}};
    EXPECT_EQ(importContactDates(m_folder.path(), cards).alreadyPresent, 1);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(ContactImportTest, AFileWithoutCardsTouchesNoReminder) {
    // An empty file, a plain text, and a card's end with a date but no beginning: none of them
    // opens a card.
    for (const std::string& content : {std::string(), std::string("Anna 1969-01-16\n"),
                                       std::string("END:VCARD\r\nBDAY:1969-01-16\r\n")}) {
        writeWholeFile(m_folder.file("plain.txt"), content);
        try {
            importVCardFile(m_folder.file("plain.txt"), m_folder.path());
            ADD_FAILURE() << content << " was imported";
        } catch (const NoContactCardsError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "no contact cards found in " + m_folder.file("plain.txt"));
        }
        // The refusal comes before the list is touched, so a list that did not exist is not
        // created.
        EXPECT_FALSE(fileExists(m_folder.file("Tervalo.DAT")));
    }
    // One card without a date is a vCard file.
    writeWholeFile(m_folder.file("one.vcf"), "BEGIN:VCARD\r\nFN:Anna\r\nEND:VCARD\r\n");
    EXPECT_EQ(importVCardFile(m_folder.file("one.vcf"), m_folder.path()).cardsWithoutDate, 1);
}

TEST_F(ContactImportTest, AStoredDateThatDoesNotReadStopsBeforeAnythingIsWritten) {
    // The date has the right form, but February has no 31st day. The import reads the stored dates
    // to find those already present, so it meets this one before it writes.
    const std::string stored = recordBytes("Broken", "31/02/1970|18|All");
    writeWholeFile(m_folder.file("Tervalo.DAT"), stored);
    EXPECT_THROW(importContactDates(m_folder.path(), someCards()), ConversionError);
    EXPECT_EQ(readWholeFile(m_folder.file("Tervalo.DAT")), stored);
}

// An old list that is not converted (short enough to hold no record), or any other text, is no
// list of records to add to: it is left as it was.
TEST_F(ContactImportTest, AListThatIsATextIsRefusedAndLeftAsItWas) {
    for (const std::string text : {"Anna\r\n12/03/1970\r\n", "Shopping\nbread\n"}) {
        SCOPED_TRACE(text);
        writeWholeFile(m_folder.file("Tervalo.DAT"), text);
        EXPECT_THROW(importContactDates(m_folder.path(), someCards()), ReminderListIsText);
        EXPECT_EQ(readWholeFile(m_folder.file("Tervalo.DAT")), text);
        EXPECT_EQ(filesIn(m_folder.path()), std::vector<std::string>{"Tervalo.DAT"});
    }
}

TEST_F(ContactImportTest, AnUnreadableVCardFileIsAFileError) {
    EXPECT_THROW(importVCardFile(m_folder.file("missing.vcf"), m_folder.path()), FileError);
}

// Counts the flushes of files to disk while it lives (the folder's flush after a rename aside).
class CountedFlushes {
public:
    CountedFlushes() : m_saved(fileSystemCalls()) {
        // The counter is static and outlives the object, so each new object starts it from zero.
        count() = 0;
        // The replacement captures nothing and reaches the counter through the static count().
        fileSystemCalls().fsync = [](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
                ++count();
            }
            // The real flush still runs, for folders as well, and is called by its global name so
            // that it does not come back to this replacement.
            return ::fsync(fd);
        };
    }
    ~CountedFlushes() { fileSystemCalls() = m_saved; }
    // A copy would put the saved table back a second time, at the end of its own life.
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
        // Three dates and one flush: the new list is written as a whole, not date by date.
        EXPECT_EQ(CountedFlushes::count(), 1);
    }
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(filesIn(m_folder.path()), std::vector<std::string>{"Tervalo.DAT"});
}

TEST_F(ContactImportTest, AFailedWriteLeavesTheOldListWhole) {
    const std::string old = recordBytes("Old", "01/01/1950|04|Work");
    writeWholeFile(m_folder.file("Tervalo.DAT"), old);
    // Each round relies on the one before having left the old list intact, as the file is written
    // only once, before the loop. Whichever step fails, Tervalo.BAK must be gone afterwards.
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
    // Nobody writes to this pipe, so an ordinary open for reading would wait forever; the import
    // has to find out what kind of file it is without blocking.
    const std::string fifo = m_folder.file("fifo.vcf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero has no end and reports no size, so the size limit alone would not stop it; the
    // check for a regular file does.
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
    // The photo is a single line of 8 MiB, a thirty-second of the limit, and the card must still
    // be read to its end to count.
    writeWholeFile(m_folder.file("photos.vcf"), card);
    EXPECT_EQ(importVCardFile(m_folder.file("photos.vcf"), m_folder.path()).added, 1);
}

}  // namespace
