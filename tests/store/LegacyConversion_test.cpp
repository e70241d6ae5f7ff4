#include "store/LegacyConversion.h"

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "settings/SettingKeys.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderLoader.h"
#include "support/TempDir.h"

namespace {

const std::string TwoPairs = "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Work\r\n";
const std::string TwoRecords =
    recordBytes("Anna", "12/03/1970|18|All") + recordBytes("Bob", "02/01/1985|09|Work");

class LegacyConversionTest : public testing::Test {
protected:
    std::string dataFile() const { return m_dir.file(ReminderFileName); }
    std::string backupFile() const { return m_dir.file(BackupFileName); }
    void storeSubVersion(const std::string& value) {
        m_settings.WriteString(settings::Preferences, settings::SubVersion, value);
    }
    LegacyConversion convert() { return convertLegacyFileIfDue(m_settings, m_dir.path()); }

    TempDir m_dir;
    SettingsFile m_settings{m_dir.file("Tervalo.INI")};
};

struct ConvertedCase {
    const char* what;
    std::string text;
    std::string records;
};

TEST_F(LegacyConversionTest, RewritesTheLinePairsAsRecords) {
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
    };
    for (const ConvertedCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(dataFile(), c.text);
        m_settings.DeleteKey(settings::Preferences, settings::SubVersion);
        const LegacyConversion conversion = convert();
        EXPECT_TRUE(conversion.converted);
        EXPECT_TRUE(conversion.namesLeftOut.empty());
        EXPECT_EQ(readWholeFile(dataFile()), c.records);
        EXPECT_FALSE(fileExists(backupFile()));
    }
}

TEST_F(LegacyConversionTest, AnIncompleteLastPairIsLeftOutAndNamed) {
    writeWholeFile(dataFile(), TwoPairs + "Carla\r\n");
    const LegacyConversion conversion = convert();
    EXPECT_TRUE(conversion.converted);
    EXPECT_EQ(conversion.namesLeftOut, std::vector<std::string>{"Carla"});
    EXPECT_EQ(readWholeFile(dataFile()), TwoRecords);
}

TEST_F(LegacyConversionTest, ConvertsOnlyWhileTheStoredSubVersionIsBelowTwo) {
    const std::pair<const char*, bool> cases[] = {{"1", true},  {"0", true},  {"-5", true},
                                                  {"2", false}, {"3", false}, {" $3", false}};
    for (const auto& [stored, converts] : cases) {
        SCOPED_TRACE(stored);
        writeWholeFile(dataFile(), TwoPairs);
        storeSubVersion(stored);
        EXPECT_EQ(convert().converted, converts);
        EXPECT_EQ(readWholeFile(dataFile()), converts ? TwoRecords : TwoPairs);
    }
}

TEST_F(LegacyConversionTest, NoReminderFileNoConversionAndNoFile) {
    storeSubVersion("no number");
    EXPECT_FALSE(convert().converted);
    EXPECT_FALSE(fileExists(dataFile()));
    EXPECT_FALSE(fileExists(backupFile()));
}

TEST_F(LegacyConversionTest, ASubVersionThatIsNoNumberStopsWithTheFileUntouched) {
    writeWholeFile(dataFile(), TwoPairs);
    storeSubVersion("three");
    try {
        convert();
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'three' is not a valid integer value");
    }
    EXPECT_EQ(readWholeFile(dataFile()), TwoPairs);
}

TEST_F(LegacyConversionTest, ARecordFileWithoutSubVersionIsLeftAlone) {
    for (const std::string& content : {TwoRecords + "\x04Ida", std::string()}) {
        writeWholeFile(dataFile(), content);
        EXPECT_FALSE(convert().converted);
        EXPECT_EQ(readWholeFile(dataFile()), content);
        EXPECT_FALSE(fileExists(backupFile()));
    }
}

TEST(SubVersion, IsTheThirdNumberOfTheVersion) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.1.3.0", "3"}, {"10.20.30.40", "30"}, {"1.3", "1"}, {"7", ""}, {"", ""}};
    for (const auto& [version, subVersion] : cases) {
        EXPECT_EQ(subVersionOf(version), subVersion) << version;
    }
}

TEST_F(LegacyConversionTest, WritesTheSubVersionOnlyWhenTheVersionHasOne) {
    writeSubVersion(m_settings, "", false);
    EXPECT_EQ(m_settings.ReadString(settings::Preferences, settings::SubVersion, "missing"),
              "missing");
    writeSubVersion(m_settings, "1.1.3.0", false);
    EXPECT_EQ(m_settings.ReadString(settings::Preferences, settings::SubVersion, ""), "3");
}

// Records converted from pairs whose date line is no date, or whose name holds a tab, do not
// look like records; a second conversion would take them for one long line and keep nothing.
TEST_F(LegacyConversionTest, ConvertedRecordsAreNeverConvertedAgainWhenTheVersionIsUnknown) {
    const std::string legacy = "Anna\tB\r\n12/03/1970\r\nBob\r\nsoon\r\n";
    writeWholeFile(dataFile(), legacy);
    ASSERT_TRUE(convert().converted);
    writeSubVersion(m_settings, "", true);
    const std::string records = readWholeFile(dataFile());
    EXPECT_EQ(records.size(), 2 * RecordSize);
    EXPECT_FALSE(convert().converted);
    EXPECT_EQ(readWholeFile(dataFile()), records);
}

TEST(ConversionMessage, NamesWhatWasLeftOut) {
    EXPECT_EQ(conversionMessage({true, {}}), "Database was converted to new format");
    EXPECT_EQ(conversionMessage({true, {"Carla"}}),
              "Database was converted to new format\r\r"
              "1 name without a date was left out:\rCarla");
    std::vector<std::string> many;
    std::string listed;
    for (int i = 0; i < 12; ++i) {
        many.push_back(std::string("N") + std::to_string(i));
        listed += i < 10 ? "\rN" + std::to_string(i) : "";
    }
    EXPECT_EQ(conversionMessage({true, many}),
              "Database was converted to new format\r\r"
              "12 names without a date were left out:" +
                  listed + "\r...");
    EXPECT_EQ(conversionMessage({true, {"M\xFCller"}}).substr(74), "M\xC3\xBCller");
}

class ConversionFailureTest : public LegacyConversionTest,
                              public testing::WithParamInterface<std::pair<FileStep, const char*>> {
};

TEST_P(ConversionFailureTest, LeavesTheLegacyTextWholeAndRaises) {
    writeWholeFile(dataFile(), TwoPairs);
    {
        FailingFileStep failure(GetParam().first, GetParam().second);
        EXPECT_THROW(convert(), FileError);
    }
    EXPECT_EQ(readWholeFile(dataFile()), TwoPairs);
    EXPECT_FALSE(fileExists(backupFile()));
    // The next start converts.
    EXPECT_TRUE(convert().converted);
    EXPECT_EQ(readWholeFile(dataFile()), TwoRecords);
}

INSTANTIATE_TEST_SUITE_P(EachFileStep, ConversionFailureTest,
                         testing::Values(std::pair{FileStep::Open, "Tervalo.DAT"},
                                         std::pair{FileStep::Open, "Tervalo.BAK"},
                                         std::pair{FileStep::Write, "Tervalo.BAK"},
                                         std::pair{FileStep::Fsync, "Tervalo.BAK"},
                                         std::pair{FileStep::Close, "Tervalo.BAK"},
                                         std::pair{FileStep::Rename, "Tervalo.BAK"}));

std::string legacyText(int pairs) {
    std::string text;
    for (int i = 0; i < pairs; ++i) {
        text += "Reminder " + std::to_string(i) + "\r\n01/01/2000\r\n";
    }
    return text;
}

ssize_t slowWrite(int fd, const void* data, size_t size) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return ::write(fd, data, std::min<size_t>(size, 8192));
}

// Converts in a child process, as a start would, and returns the child's id.
pid_t startConversion(const std::string& dataDir) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            fileSystemCalls().write = slowWrite;
            SettingsFile settings(dataDir + "Tervalo.INI");
            convertLegacyFileIfDue(settings, dataDir);
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    return child;
}

TEST_F(LegacyConversionTest, KilledConversionLeavesTheTextOrTheRecordsAndTheNextStartFinishes) {
    const std::string text = legacyText(5'000);
    const std::string converted = legacyRecords(readLegacyText(text));

    writeWholeFile(dataFile(), text);
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = startConversion(m_dir.path());
    ASSERT_GT(timed, 0);
    int status = 0;
    waitpid(timed, &status, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(readWholeFile(dataFile()) == converted);

    const unsigned seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killDelay(
        0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(duration).count());
    int textSeen = 0;
    int recordsSeen = 0;
    for (int run = 0; run < 30; ++run) {
        writeWholeFile(dataFile(), text);
        const pid_t child = startConversion(m_dir.path());
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        const std::string content = readWholeFile(dataFile());
        if (content == text) {
            ++textSeen;
        } else if (content == converted) {
            ++recordsSeen;
        } else {
            ADD_FAILURE() << "run " << run << " (seed " << seed << "): the file holds "
                          << content.size() << " bytes, neither the text nor the records";
            continue;
        }
        // "SubVersion" was not written by the killed start; the next start converts a text that
        // is still there and leaves records alone.
        convert();
        ASSERT_TRUE(readWholeFile(dataFile()) == converted) << "run " << run;
    }
    EXPECT_GT(textSeen, 0) << "seed " << seed;
    EXPECT_GT(recordsSeen, 0) << "seed " << seed;
}

}  // namespace
