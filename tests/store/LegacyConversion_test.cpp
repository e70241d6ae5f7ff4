/*
 * Checks the conversion of an old text list, with a name line and a date line per reminder, into
 * fixed-size records. The fixture supplies a temporary folder and a settings file; the tests put a
 * list there, convert it and compare the outcome, the bytes on disk and the file names left. The
 * order that matters is: judge the stored SubVersion and the content, keep a copy of the text,
 * then replace the text by the records. Failing steps, a full disk and a killed child process
 * interrupt that order. Further tests cover the stored SubVersion and the messages for the user.
 */
#include "store/LegacyConversion.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "settings/SettingKeys.h"
#include "store/DiskRoom.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderLoader.h"
#include "support/TempDir.h"

namespace {

// Covers both kinds of date line: Anna's bare date gets colour index 18 and category All in
// TwoRecords, while Bob's whole DateInfo is taken over unchanged.
const std::string TwoPairs = "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Work\r\n";
const std::string TwoRecords =
    recordBytes("Anna", "12/03/1970|18|All") + recordBytes("Bob", "02/01/1985|09|Work");

class LegacyConversionTest : public testing::Test {
protected:
    std::string dataFile() const { return m_dir.file(ReminderFileName); }
    std::string backupFile() const { return m_dir.file(BackupFileName); }
    // The first name tried for the copy. When something else holds it, the next ones are
    // Tervalo.DAT.1.txt, Tervalo.DAT.2.txt and so on.
    std::string keptCopy() const { return m_dir.file("Tervalo.DAT.txt"); }
    // What the folder holds besides the settings file.
    std::vector<std::string> otherFiles() const {
        // Tests compare the whole list of names, so a scratch file left behind fails them just as
        // an absent copy does.
        std::vector<std::string> names = filesIn(m_dir.path());
        std::erase(names, "Tervalo.INI");
        return names;
    }
    void storeSubVersion(const std::string& value) {
        m_settings.WriteString(settings::Preferences, settings::SubVersion, value);
    }
    // Reads SubVersion but does not store a new one; that is the separate step writeSubVersion.
    // Tests that convert twice in a row rely on this, since a stored 2 or more would turn the
    // second call into NothingDone.
    LegacyConversion convert() { return convertLegacyFileIfDue(m_settings, m_dir.path()); }

    // Must stay declared before m_settings, whose initialiser asks it for the path. Being
    // destroyed in reverse order, the settings object is also gone before the folder object.
    TempDir m_dir;
    SettingsFile m_settings{m_dir.file("Tervalo.INI")};
};

struct ConvertedCase {
    const char* what;
    std::string text;
    std::string records;
};

// Text padded with blanks on its last line to a whole number of records.
std::string paddedToRecords(std::string text, std::size_t recordCount) {
    // The blanks go in front of the last two characters, so the text must end in CR LF and must
    // not be longer than the wanted size: the subtraction is unsigned and would wrap to a huge
    // count.
    text.insert(text.size() - 2, recordCount * RecordSize - text.size(), ' ');
    return text;
}

TEST_F(LegacyConversionTest, RewritesTheLinePairsAsRecords) {
    // Line pairs whose first name starts with a small character, so that its first byte could be a
    // length, in a text of exactly two records.
    const std::string crLfPairs = paddedToRecords(
        "1. Hochzeitstag\r\n12/03/1970|09|All\r\n2 Kinder\r\n1/1/2000|18|All\r\n", 2);
    // A file length that is a whole number of records must not be enough to take a text for
    // records. The assertion keeps the case testing that if the text or RecordSize changes.
    ASSERT_EQ(crLfPairs.size(), 2 * RecordSize);
    // DateInfo holds 30 bytes: "01/02/2000|05|" takes 14, which leaves 16 for "Arbeitskollegen "
    // with its blank. In the last case "1/1/2000|18|All" takes 15, so 15 of the padding blanks are
    // stored with it and the rest are cut. The extra CR and the end-of-file marker reach neither a
    // record nor the names left out.
    const ConvertedCase cases[] = {
        {"bare date and whole DateInfo", TwoPairs, TwoRecords},
        {"LF line ends", "Anna\n12/03/1970\nBob\n02/01/1985|09|Work\n", TwoRecords},
        {"a name of 60 characters is cut to 50", std::string(60, 'n') + "\r\n1/2/2000\r\n",
         recordBytes(std::string(50, 'n'), "1/2/2000|18|All")},
        {"a long date line is cut to 30 bytes",
         "Eva\r\n01/02/2000|05|Arbeitskollegen und Freunde\r\n",
         recordBytes("Eva", "01/02/2000|05|Arbeitskollegen ")},
        {"Windows-1252 text stays as it is", "M\xFCller\r\n1/2/2000\r\n",
         recordBytes("M\xFCller", "1/2/2000|18|All")},
        {"tabs, a lone CR and the end-of-file marker", "An\tna\r\n1/2/2000\r\r\n\x1A",
         recordBytes("An\tna", "1/2/2000|18|All")},
        {"a text as long as two records", crLfPairs,
         recordBytes("1. Hochzeitstag", "12/03/1970|09|All") +
             recordBytes("2 Kinder", "1/1/2000|18|All" + std::string(15, ' '))},
    };
    for (const ConvertedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy of the previous case holds another text, so if it stayed, this case's copy
        // would have to move on to Tervalo.DAT.1.txt.
        std::filesystem::remove(keptCopy());
        writeWholeFile(dataFile(), c.text);
        // An absent SubVersion counts as due for conversion, so the content alone decides in each
        // case.
        m_settings.DeleteKey(settings::Preferences, settings::SubVersion);
        const LegacyConversion conversion = convert();
        EXPECT_EQ(conversion.outcome, LegacyOutcome::Converted);
        EXPECT_TRUE(conversion.namesLeftOut.empty());
        EXPECT_EQ(readWholeFile(dataFile()), c.records);
        EXPECT_EQ(conversion.keptCopy, keptCopy());
        EXPECT_EQ(readWholeFile(keptCopy()), c.text);
        EXPECT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}));
    }
}

TEST_F(LegacyConversionTest, AnIncompleteLastPairIsLeftOutAndNamed) {
    // Carla's name line has no date line after it, so there is no record for her. The two whole
    // pairs are still converted, and the name is reported so that the user can enter it again.
    writeWholeFile(dataFile(), TwoPairs + "Carla\r\n");
    const LegacyConversion conversion = convert();
    EXPECT_EQ(conversion.outcome, LegacyOutcome::Converted);
    EXPECT_EQ(conversion.namesLeftOut, std::vector<std::string>{"Carla"});
    EXPECT_EQ(readWholeFile(dataFile()), TwoRecords);
}

TEST_F(LegacyConversionTest, ConvertsOnlyWhileTheStoredSubVersionIsBelowTwo) {
    // The value is compared as a number, so -5 is due as well. " $3" is read as 3 in spite of the
    // leading blank and the dollar sign, and so is not due.
    const std::pair<const char*, bool> cases[] = {{"1", true},  {"0", true},  {"-5", true},
                                                  {"2", false}, {"3", false}, {" $3", false}};
    for (const auto& [stored, converts] : cases) {
        SCOPED_TRACE(stored);
        // The copy kept by an earlier round may stay in place here: it holds the same text and is
        // accepted as this round's copy.
        writeWholeFile(dataFile(), TwoPairs);
        storeSubVersion(stored);
        EXPECT_EQ(convert().outcome == LegacyOutcome::Converted, converts);
        EXPECT_EQ(readWholeFile(dataFile()), converts ? TwoRecords : TwoPairs);
    }
}

TEST_F(LegacyConversionTest, NoReminderFileNoConversionAndNoFile) {
    // With no list in the folder this value raises nothing, whereas the next test shows that it
    // does when a list exists. The presence of the file therefore has to be checked before the
    // number is read.
    storeSubVersion("no number");
    EXPECT_EQ(convert().outcome, LegacyOutcome::NothingDone);
    EXPECT_FALSE(fileExists(dataFile()));
    EXPECT_FALSE(fileExists(backupFile()));
}

TEST_F(LegacyConversionTest, ASubVersionThatIsNoNumberStopsWithTheFileUntouched) {
    writeWholeFile(dataFile(), TwoPairs);
    // An unreadable number is not treated as an absent one: guessing that the conversion is due
    // could rewrite a file that is not.
    storeSubVersion("three");
    try {
        convert();
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'three' is not a valid integer value");
    }
    EXPECT_EQ(readWholeFile(dataFile()), TwoPairs);
}

// Content that must still be there byte for byte after the call, whether it was taken for records
// or for some other text.
struct LeftCase {
    const char* what;
    std::string content;
};

std::string records(std::initializer_list<std::pair<std::string, std::string>> reminders) {
    std::string content;
    for (const auto& [name, dateInfo] : reminders) {
        content += recordBytes(name, dateInfo);
    }
    return content;
}

// Two good records with one byte of the first set to value.
std::string withByte(std::size_t offset, int value) {
    // Byte 0 is the length of the name, which has bytes 1 to 50; byte 51 is the length of
    // DateInfo, which starts at byte 52. Offset 40 thus lies behind the four letters of Anna, and
    // offset 75 behind the 17 bytes of 12/03/1970|18|All.
    std::string content = TwoRecords;
    content[offset] = static_cast<char>(value);
    return content;
}

// A record whose fields still hold bytes of a longer text written before it.
std::string recordWithStaleBytes() {
    std::string bytes = recordBytes("Carla Hoffmann-Schwarz", "01/07/2000|12|Arbeitskollegen");
    // Only the length and the first three bytes change, so "la Hoffmann-Schwarz" stays behind
    // "Eva". In the same way "rbeitskollegen" stays behind the 15 bytes of the new DateInfo.
    // Whoever judges the file must not expect zeros after the stated length.
    bytes[0] = 3;
    bytes.replace(1, 3, "Eva");
    bytes[51] = 15;
    bytes.replace(52, 15, "5/6/2001|03|All");
    return bytes;
}

// A record whose padding an older writer filled with blanks: with lengths that are printable
// (32 to 50) or a line end, tab or end-of-file marker, every byte of it is allowed in a text.
std::string printableRecord(const std::string& name, const std::string& dateInfo) {
    std::string bytes = recordBytes(name, dateInfo);
    // The two ranges leave out bytes 0 and 51, because these are lengths and not padding.
    std::replace(bytes.begin() + 1, bytes.begin() + 51, '\0', ' ');
    std::replace(bytes.begin() + 52, bytes.end(), '\0', ' ');
    return bytes;
}

// Records, sound or damaged, of every writer: never text, so never converted, whatever the
// damage; the load's own checks then apply.
TEST_F(LegacyConversionTest, ARecordFileWithoutSubVersionIsLeftAlone) {
    // The last case is the hardest to tell from a text, because its length bytes are all
    // characters a text may hold: the names have 50, 40, 9 (tab) and 10 (LF) bytes, the DateInfos
    // 26 (end-of-file marker), 9 (tab), 13 (CR) and 10 (LF). Changing the length of one of these
    // strings can spoil the case.
    const LeftCase cases[] = {
        {"records", TwoRecords},
        {"records and a torn tail", TwoRecords + "\x04Ida"},
        {"empty", ""},
        {"stale bytes after the lengths", recordWithStaleBytes() + TwoRecords},
        {"names of 50 bytes and DateInfo of 30",
         records({{std::string(50, 'n'), "12/03/1970|09|" + std::string(16, 'c')}})},
        {"Windows-1252 text", records({{"M\xFCller", "01.02.2000|03|Caf\xE9"}})},
        {"a date line that is no date", records({{"Bob", "soon|18|All"}})},
        {"name length 50", withByte(0, 50)},
        {"name length 51", withByte(0, 51)},
        {"name length 200", withByte(0, 200)},
        {"DateInfo length 30", withByte(51, 30)},
        {"DateInfo length 31", withByte(51, 31)},
        {"DateInfo length 255", withByte(51, 255)},
        {"a line end in the padding", withByte(40, '\n')},
        {"a control byte in the padding", withByte(75, 7)},
        {"memory garbage in the padding", withByte(60, 0xC3)},
        {"only printable bytes and line ends",
         printableRecord(std::string(50, 'n'), "12/03/1970|09|Family group") +
             printableRecord(std::string(40, 'n'), "1/3|18|Wo") +
             printableRecord("Eva Maria", "1/3/1970|18|W") +
             printableRecord("Ida Keller", "1/3/70|0|W")},
    };
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(dataFile(), c.content);
        // Without a stored SubVersion nothing but the content can hold the conversion back.
        m_settings.DeleteKey(settings::Preferences, settings::SubVersion);
        EXPECT_EQ(convert().outcome, LegacyOutcome::NothingDone);
        EXPECT_EQ(readWholeFile(dataFile()), c.content);
        EXPECT_EQ(otherFiles(), std::vector<std::string>{"Tervalo.DAT"});
    }
}

// The lines of other texts pair up too, but their date lines are not dates.
TEST_F(LegacyConversionTest, ATextThatIsNoReminderListIsLeftUntouchedAndNamed) {
    // In "one date line of two" half of the pairs have a date, and that is not enough to be a
    // list; further down, a text with three dates in four pairs is converted. In "names only" the
    // empty line pairs up with Anna as her date line and is no date.
    const LeftCase cases[] = {
        {"an iCalendar file",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tervalo//EN\r\nBEGIN:VEVENT\r\n"
         "UID:1@tervalo\r\nDTSTART;VALUE=DATE:19700312\r\nSUMMARY:Anna\r\n"
         "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
        {"a vCard", "BEGIN:VCARD\nVERSION:3.0\nFN:Anna\nBDAY:1970-03-12\nEND:VCARD\n"},
        {"notes", "Shopping\n\nbread, 2 apples\nCall Anna on 12/03\nthen Bob\n"},
        {"one date line of two", "Anna\r\n12/03/1970\r\nBob\r\nsoon\r\n"},
        {"names only", "Anna\r\n\r\nBob\r\n"},
    };
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(dataFile(), c.content);
        const LegacyConversion conversion = convert();
        EXPECT_EQ(conversion.outcome, LegacyOutcome::LeftUntouched);
        // The path is reported because the message for the user names the file that stands in the
        // way.
        EXPECT_EQ(conversion.file, dataFile());
        EXPECT_EQ(readWholeFile(dataFile()), c.content);
        EXPECT_EQ(otherFiles(), std::vector<std::string>{"Tervalo.DAT"});
    }
}

// Anything at the copy's name is kept: another file (one as long as the text), a link, a folder,
// a FIFO.
TEST_F(LegacyConversionTest, TheKeptCopyNeverReplacesAnything) {
    // As long as the text but different, so a comparison of sizes alone would take it for the
    // copy.
    const std::string notes(TwoPairs.size(), 'x');
    writeWholeFile(keptCopy(), notes);
    // The link points to a file that does not exist. Opening it for writing would create that
    // file, which the check of "elsewhere" below would notice.
    std::filesystem::create_symlink(m_dir.file("elsewhere"), m_dir.file("Tervalo.DAT.1.txt"));
    std::filesystem::create_directory(m_dir.file("Tervalo.DAT.2.txt"));
    // Opening a FIFO for reading normally waits for a writer, so a conversion that tried to
    // compare its content would hang here.
    ASSERT_EQ(::mkfifo(m_dir.file("Tervalo.DAT.3.txt").c_str(), 0600), 0);
    // Begins with the whole text but goes on after it, so comparing only the first bytes would
    // wrongly accept it. With this name refused too, number 5 is the first free one.
    writeWholeFile(m_dir.file("Tervalo.DAT.4.txt"), TwoPairs + "Carla\r\n");
    writeWholeFile(dataFile(), TwoPairs);
    const LegacyConversion conversion = convert();
    EXPECT_EQ(conversion.keptCopy, m_dir.file("Tervalo.DAT.5.txt"));
    EXPECT_EQ(readWholeFile(conversion.keptCopy), TwoPairs);
    EXPECT_EQ(readWholeFile(keptCopy()), notes);
    EXPECT_FALSE(fileExists(m_dir.file("elsewhere")));
    EXPECT_TRUE(std::filesystem::is_fifo(m_dir.file("Tervalo.DAT.3.txt")));
    EXPECT_EQ(readWholeFile(m_dir.file("Tervalo.DAT.4.txt")), TwoPairs + "Carla\r\n");
    EXPECT_EQ(readWholeFile(dataFile()), TwoRecords);
}

// What a start that stopped before the records replaced the text left at the name: an empty file
// or the whole copy.
TEST_F(LegacyConversionTest, AnEmptyFileOrTheSameTextAtTheNameIsTheCopy) {
    // The empty file has to be filled and the whole copy accepted as it is. In both cases no
    // numbered second copy may appear.
    for (const std::string& left : {std::string(), TwoPairs}) {
        writeWholeFile(keptCopy(), left);
        writeWholeFile(dataFile(), TwoPairs);
        EXPECT_EQ(convert().keptCopy, keptCopy());
        EXPECT_EQ(readWholeFile(keptCopy()), TwoPairs);
        EXPECT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}));
    }
}

TEST_F(LegacyConversionTest, TheKeptCopyIsTheUsersAloneAndNoMoreOpenThanTheList) {
    for (const mode_t mode : {0600, 0640, 0644}) {
        // A copy from the previous mode would be accepted for its content and keep its old
        // permissions, so the new mode would go untested.
        std::filesystem::remove(keptCopy());
        writeWholeFile(dataFile(), TwoPairs);
        ::chmod(dataFile().c_str(), mode);
        // The mask can only be read by setting it, so it is set to 0 for a moment and put back at
        // once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        convert();
        struct stat status {};
        ASSERT_EQ(::stat(keptCopy().c_str(), &status), 0);
        // The bits for group and others are dropped whatever the list allows: with a mask of 022,
        // a list of mode 0644 gives a copy of mode 0600.
        EXPECT_EQ(status.st_mode & 0777, mode & 0600 & ~mask) << std::oct << mode;
    }
}

TEST_F(LegacyConversionTest, OneHundredNamesTakenStopsTheConversion) {
    writeWholeFile(keptCopy(), "taken");
    // Together with the name without a number this takes 99 names and leaves Tervalo.DAT.99.txt as
    // the hundredth and last.
    for (int number = 1; number < 99; ++number) {
        writeWholeFile(m_dir.file("Tervalo.DAT." + std::to_string(number) + ".txt"), "taken");
    }
    writeWholeFile(dataFile(), TwoPairs);
    EXPECT_EQ(convert().keptCopy, m_dir.file("Tervalo.DAT.99.txt"));

    // Has to differ from TwoPairs, or the copy just written as number 99 would be accepted for it.
    // It is a complete list, so the lack of a free name is what stops the conversion, and the text
    // must stay because no copy of it could be kept.
    const std::string another = TwoPairs + "Carla\r\n1/1/2001\r\n";
    writeWholeFile(dataFile(), another);
    EXPECT_EQ(convert().outcome, LegacyOutcome::NotFinished);
    EXPECT_EQ(readWholeFile(dataFile()), another);
    EXPECT_FALSE(fileExists(m_dir.file("Tervalo.DAT.100.txt")));
}

TEST(SubVersion, IsTheThirdNumberOfTheVersion) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.1.3.0", "3"}, {"10.20.30.40", "30"}, {"1.3", "1"}, {"7", ""}, {"", ""}};
    for (const auto& [version, subVersion] : cases) {
        EXPECT_EQ(subVersionOf(version), subVersion) << version;
    }
}

TEST_F(LegacyConversionTest, WritesTheSubVersionOnlyWhenTheVersionHasOne) {
    const auto stored = [&] {
        // The default "missing" tells an absent key from one stored as an empty text.
        return m_settings.ReadString(settings::Preferences, settings::SubVersion, "missing");
    };
    writeSubVersion(m_settings, "", LegacyOutcome::NothingDone);
    EXPECT_EQ(stored(), "missing");
    // A text that is no list, or a list whose conversion did not finish, is looked at again by
    // the next start.
    writeSubVersion(m_settings, "1.1.3.0", LegacyOutcome::LeftUntouched);
    EXPECT_EQ(stored(), "missing");
    writeSubVersion(m_settings, "1.1.3.0", LegacyOutcome::NotFinished);
    EXPECT_EQ(stored(), "missing");
    // Comes last because the checks above depend on the key still being absent. NothingDone stores
    // the number, since there is no text left to convert.
    writeSubVersion(m_settings, "1.1.3.0", LegacyOutcome::NothingDone);
    EXPECT_EQ(stored(), "3");
}

// Records converted from pairs whose date line is no date, or whose name holds a tab, are not
// converted again, even when the running release cannot tell its version.
TEST_F(LegacyConversionTest, ConvertedRecordsAreNeverConvertedAgainWhenTheVersionIsUnknown) {
    // Three of the four date lines are dates, which is enough for a list. "soon" is stored as it
    // stands and not left out, hence four records below.
    const std::string legacy =
        "Anna\tB\r\n12/03/1970\r\nBob\r\nsoon\r\nCarla\r\n1/1/2000\r\nDan\r\n2/2/2000\r\n";
    writeWholeFile(dataFile(), legacy);
    ASSERT_EQ(convert().outcome, LegacyOutcome::Converted);
    // With no version to take a number from, a finished conversion still stores 2, the lowest
    // value that is no longer due.
    writeSubVersion(m_settings, "", LegacyOutcome::Converted);
    EXPECT_EQ(m_settings.ReadString(settings::Preferences, settings::SubVersion, ""), "2");
    const std::string records = readWholeFile(dataFile());
    EXPECT_EQ(records.size(), 4 * RecordSize);
    // Takes that protection away again, so this time the records have to be recognised by their
    // content.
    m_settings.DeleteKey(settings::Preferences, settings::SubVersion);
    EXPECT_EQ(convert().outcome, LegacyOutcome::NothingDone);
    EXPECT_EQ(readWholeFile(dataFile()), records);
}

// The members are filled by position: outcome, file, kept copy, names left out, failure. Changing
// their order in LegacyConversion would mix up the paths here without a compile error.
LegacyConversion converted(std::vector<std::string> namesLeftOut) {
    return {LegacyOutcome::Converted,
            "/d/Tervalo.DAT",
            "/d/Tervalo.DAT.txt",
            std::move(namesLeftOut),
            {}};
}

TEST(ConversionMessage, NamesTheKeptCopyAndWhatWasLeftOut) {
    const std::string done =
        "Database was converted to new format\r\rThe old list was kept as \"/d/Tervalo.DAT.txt\".";
    EXPECT_EQ(conversionMessage(converted({})), done);
    EXPECT_EQ(conversionMessage(converted({"Carla"})),
              done + "\r\r1 name without a date was left out:\rCarla");
    std::vector<std::string> many;
    std::string listed;
    // Twelve names are counted in the message but only N0 to N9 are listed; the dots stand for the
    // other two.
    for (int i = 0; i < 12; ++i) {
        many.push_back(std::string("N") + std::to_string(i));
        listed += i < 10 ? "\rN" + std::to_string(i) : "";
    }
    EXPECT_EQ(conversionMessage(converted(many)),
              done + "\r\r12 names without a date were left out:" + listed + "\r...");
    // The 38 bytes skipped are two carriage returns, the 35 characters of "1 name without a date
    // was left out:" and one more carriage return. The name is Windows-1252 in the list and UTF-8
    // in the message, so the one byte FC becomes C3 BC.
    EXPECT_EQ(conversionMessage(converted({"M\xFCller"})).substr(done.size() + 38),
              "M\xC3\xBCller");
}

TEST(ConversionMessage, TellsThatATextWasLeftUntouchedOrNotConvertedAndWhatToDo) {
    EXPECT_EQ(conversionMessage({LegacyOutcome::LeftUntouched, "/d/Tervalo.DAT", {}, {}, {}}),
              "\"/d/Tervalo.DAT\" is a text but no reminder list of an older release: it was not "
              "converted and was left untouched. Nothing can be saved to it; move it out of the "
              "folder to start a new list.");
    // The last member is the reason for the failure, which goes into the message on a line of its
    // own.
    EXPECT_EQ(conversionMessage({LegacyOutcome::NotFinished, "/d/Tervalo.DAT", {}, {}, "No room"}),
              "The reminder list \"/d/Tervalo.DAT\" of an older release could not be converted to "
              "the new format:\rNo room\r\rIt was left as it was, and no change can be saved to it "
              "until it is converted. Make room on the disk; Tervalo tries again at its next "
              "start.");
    // A conversion that did nothing has an empty message, so there is nothing to tell the user.
    EXPECT_EQ(conversionMessage({}), "");
}

// The parameter is the step that fails and the file name it fails on, as FailingFileStep takes
// them.
class ConversionFailureTest : public LegacyConversionTest,
                              public testing::WithParamInterface<std::pair<FileStep, const char*>> {
};

// A step fails (a full disk, a failing flush or rename) while the copy is written, or, with the
// copy of an earlier start in place, while the records replace the text: the text stays, a copy
// is whole or absent, and the next start converts.
TEST_P(ConversionFailureTest, LeavesTheLegacyTextWholeAndTheNextStartConverts) {
    for (const bool copyInPlace : {false, true}) {
        SCOPED_TRACE(copyInPlace ? "copy in place" : "no copy");
        std::filesystem::remove(keptCopy());
        if (copyInPlace) {
            writeWholeFile(keptCopy(), TwoPairs);
        }
        writeWholeFile(dataFile(), TwoPairs);
        {
            // Lives only to the end of this block, so the second conversion below runs with the
            // real calls again, as the next start would.
            FailingFileStep failure(GetParam().first, GetParam().second);
            const LegacyConversion conversion = convert();
            EXPECT_EQ(conversion.outcome, LegacyOutcome::NotFinished);
            EXPECT_NE(conversion.failure, "");
        }
        EXPECT_EQ(readWholeFile(dataFile()), TwoPairs);
        // No scratch file is left, and a copy only when it is whole.
        if (fileExists(keptCopy())) {
            // The comparison covers the whole folder, so a scratch file that the failed step did
            // not remove shows up here.
            EXPECT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}));
            EXPECT_EQ(readWholeFile(keptCopy()), TwoPairs);
        } else {
            EXPECT_EQ(otherFiles(), std::vector<std::string>{"Tervalo.DAT"});
        }
        EXPECT_EQ(convert().outcome, LegacyOutcome::Converted);
        EXPECT_EQ(readWholeFile(dataFile()), TwoRecords);
        EXPECT_EQ(readWholeFile(keptCopy()), TwoPairs);
        EXPECT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}));
    }
}

// The name covers Tervalo.BAK itself and scratch files that begin with "Tervalo.BAK~". A rename is
// matched by its source name, so that case stops the finished scratch file from taking its final
// name.
INSTANTIATE_TEST_SUITE_P(EachFileStep, ConversionFailureTest,
                         testing::Values(std::pair{FileStep::Open, "Tervalo.BAK"},
                                         std::pair{FileStep::Write, "Tervalo.BAK"},
                                         std::pair{FileStep::Fsync, "Tervalo.BAK"},
                                         std::pair{FileStep::Close, "Tervalo.BAK"},
                                         std::pair{FileStep::Rename, "Tervalo.BAK"}));

// The copy is written whole, but the records no longer fit on the disk: the copy stays whole
// beside the text.
TEST_F(LegacyConversionTest, ADiskThatFillsUpAfterTheCopyLeavesTheTextAndAWholeCopy) {
    writeWholeFile(dataFile(), TwoPairs);
    {
        // Room for exactly the 43 bytes of the text: the copy uses it up, and the first write of
        // the records fails with ENOSPC.
        const DiskRoom disk(TwoPairs.size());
        EXPECT_EQ(convert().outcome, LegacyOutcome::NotFinished);
    }
    EXPECT_EQ(readWholeFile(dataFile()), TwoPairs);
    EXPECT_EQ(readWholeFile(keptCopy()), TwoPairs);
    EXPECT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}));
}

TEST_F(LegacyConversionTest, AFileThatCannotBeReadRaises) {
    writeWholeFile(dataFile(), TwoPairs);
    // A list that cannot be opened raises an error, unlike a failed write, which is reported as
    // NotFinished. The name does not cover Tervalo.DAT.txt, because only an exact match or a
    // following "~" counts.
    FailingFileStep failure(FileStep::Open, "Tervalo.DAT");
    EXPECT_THROW(convert(), FileError);
}

std::string legacyText(int pairs) {
    std::string text;
    for (int i = 0; i < pairs; ++i) {
        text += "Reminder " + std::to_string(i) + "\r\n01/01/2000\r\n";
    }
    return text;
}

ssize_t slowWrite(int fd, const void* data, size_t size) {
    // Pauses and writes at most 8192 bytes, so the caller has to come back for the rest. The
    // 133,890 bytes of 5,000 pairs take at least 17 calls, which gives the kill many places to
    // land in the middle of a file.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return ::write(fd, data, std::min<size_t>(size, 8192));
}

// Converts in a child process, as a start would, and returns the child's id.
pid_t startConversion(const std::string& dataDir) {
    // A failed fork returns -1 to the caller, which checks for a positive id before it waits for
    // or kills anything.
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            // Changes the child's own memory only; the parent goes on with the plain write.
            fileSystemCalls().write = slowWrite;
            // The folder path is joined without a separator, so it must already end in one.
            SettingsFile settings(dataDir + "Tervalo.INI");
            convertLegacyFileIfDue(settings, dataDir);
        } catch (...) {
            status = 1;
        }
        // Ends the child here with its status. Returning would let it run on through the parent's
        // test and clean up the folder that both use.
        _exit(status);
    }
    return child;
}

TEST_F(LegacyConversionTest, KilledConversionLeavesTheTextOrTheRecordsAndTheNextStartFinishes) {
    const std::string text = legacyText(5'000);
    // The expected records come from the conversion's own reading and writing functions, so this
    // test is about whole files and not about the format, which the tests above compare with bytes
    // built separately.
    const std::string converted = legacyRecords(readLegacyText(text));

    writeWholeFile(dataFile(), text);
    const auto start = std::chrono::steady_clock::now();
    // One undisturbed run gives the time a conversion takes on this machine and shows that the
    // child works at all.
    const pid_t timed = startConversion(m_dir.path());
    ASSERT_GT(timed, 0);
    int status = 0;
    waitpid(timed, &status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Compared with == inside ASSERT_TRUE so that a failure does not print both long texts.
    ASSERT_TRUE(readWholeFile(dataFile()) == converted);

    // A new seed for every test run spreads the delays; it is recorded so that a failing sequence
    // can be drawn again, although the timing still varies.
    const unsigned seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    // From 0 to twice the measured time, so about half of the kills should come before the end: a
    // run of 20 ms gives delays of 0 to 40 ms.
    std::uniform_int_distribution<long> killDelay(
        0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    int textSeen = 0;
    int recordsSeen = 0;
    for (int run = 0; run < 30; ++run) {
        std::filesystem::remove(keptCopy());
        writeWholeFile(dataFile(), text);
        const pid_t child = startConversion(m_dir.path());
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        // A child that has already finished keeps its id until waitpid collects it, so the signal
        // cannot reach another process.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        const std::string content = readWholeFile(dataFile());
        if (content == text) {
            ++textSeen;
        } else if (content == converted) {
            ++recordsSeen;
            // Once the records are in place the text exists only in the copy, so the copy has to
            // be whole by then.
            EXPECT_TRUE(readWholeFile(keptCopy()) == text) << "run " << run << ": no whole copy";
        } else {
            ADD_FAILURE() << "run " << run << " (seed " << seed << "): the file holds "
                          << content.size() << " bytes, neither the text nor the records";
            // The list is already lost in this run, so the checks on the next start would only add
            // failures that follow from it.
            continue;
        }
        // "SubVersion" was not written by the killed start; the next start converts a text that
        // is still there and leaves records alone.
        removeStaleReminderScratchFiles(m_dir.path());
        // Runs in this process, at full speed. It finds no stored SubVersion, so records that are
        // already there have to be recognised by their content.
        convert();
        ASSERT_TRUE(readWholeFile(dataFile()) == converted) << "run " << run;
        ASSERT_TRUE(readWholeFile(keptCopy()) == text) << "run " << run;
        ASSERT_EQ(otherFiles(), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.DAT.txt"}))
            << "run " << run;
    }
    // Both states must turn up in the 30 runs; otherwise the kills all fell on one side of the
    // replacement and the test showed nothing about the other.
    EXPECT_GT(textSeen, 0) << "seed " << seed;
    EXPECT_GT(recordsSeen, 0) << "seed " << seed;
}

}  // namespace
