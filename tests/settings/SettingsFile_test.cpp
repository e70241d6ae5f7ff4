/*
 * Checks how typed values are read from and written to an INI-style settings file. Reads fall back
 * to the caller's default when a key is missing or its number is unreadable; writes create the
 * file when needed and raise a FileError when they cannot store. DeleteKey keeps its failures to
 * itself, and HoldWriteFailures puts off write errors until its steps have run. The fixture gives
 * each test a new folder, with a path where no file exists yet.
 */
#include "settings/SettingsFile.h"

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/ShownPath.h"
#include "settings/SettingKeys.h"
#include "support/TempDir.h"

namespace {

using namespace settings;

class SettingsFileTest : public testing::Test {
protected:
    void storeByHand(const std::string& section, const std::string& key, const std::string& text) {
        // Replaces the whole file and goes round m_settings, so a test can store text that the
        // Write methods would not produce.
        writeWholeFile(m_path, "[" + section + "]\r\n" + key + "=" + text + "\r\n");
    }

    // The folder comes first because the path is built from it, and the settings from the path.
    TempDir m_dir;
    std::string m_path = m_dir.file(FileName);
    SettingsFile m_settings{m_path};
};

TEST_F(SettingsFileTest, WithoutAFileEveryReadGivesItsDefaultAndTheFirstWriteCreatesIt) {
    EXPECT_EQ(m_settings.ReadString(Preferences, AlertText, DefaultAlertText), DefaultAlertText);
    EXPECT_EQ(m_settings.ReadInteger(Preferences, SortPrefer, 2), 2);
    EXPECT_TRUE(m_settings.ReadBool(Preferences, AlertDate, true));
    EXPECT_FALSE(m_settings.ReadBool(Preferences, CheckAndExit, false));
    EXPECT_FALSE(fileExists(m_path));

    // Writing the same value as the default still stores it.
    m_settings.WriteBool(Preferences, CheckAndExit, false);

    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\r\nCheckAndExit=0\r\n");
}

struct BoolCase {
    std::string stored;
    bool def;
    bool expected;
};

void PrintTo(const BoolCase& c, std::ostream* out) {
    *out << '"' << c.stored << "\" default " << c.def;
}

class SettingsFileBoolTest : public SettingsFileTest,
                             public testing::WithParamInterface<BoolCase> {};

TEST_P(SettingsFileBoolTest, ReadsAsAnIntegerThatIsNotZero) {
    storeByHand(Preferences, CheckAndExit, GetParam().stored);
    EXPECT_EQ(m_settings.ReadBool(Preferences, CheckAndExit, GetParam().def), GetParam().expected);
}

// "True" and "yes" are no integers, so they give whatever default is passed in; this is why "True"
// appears with both defaults. "$1" and "0x0" are read as hexadecimal, and "-1" counts as true
// because it is not 0.
INSTANTIATE_TEST_SUITE_P(CheckAndExit, SettingsFileBoolTest,
                         testing::Values(BoolCase{"True", false, false},
                                         BoolCase{"True", true, true}, BoolCase{"yes", true, true},
                                         BoolCase{"2", false, true}, BoolCase{"-1", false, true},
                                         BoolCase{"$1", false, true}, BoolCase{"0x0", true, false},
                                         BoolCase{"0", true, false}, BoolCase{"", true, true},
                                         BoolCase{"", false, false}));

struct IntegerCase {
    std::string stored;
    int expected;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.stored << '"';
}

class SettingsFileIntegerTest : public SettingsFileTest,
                                public testing::WithParamInterface<IntegerCase> {};

TEST_P(SettingsFileIntegerTest, ReadsTheIntegerOrTheDefault) {
    storeByHand(Preferences, SortPrefer, GetParam().stored);
    // No case stores a 2, so a 2 can only be the default.
    EXPECT_EQ(m_settings.ReadInteger(Preferences, SortPrefer, 2), GetParam().expected);
}

// Text after the number spoils the whole value: "3 ;day" gives the default 2, not 3.
INSTANTIATE_TEST_SUITE_P(SortPrefer, SettingsFileIntegerTest,
                         testing::Values(IntegerCase{"$4", 4}, IntegerCase{"0x4", 4},
                                         IntegerCase{"3", 3}, IntegerCase{"-12", -12},
                                         IntegerCase{"four", 2}, IntegerCase{"", 2},
                                         IntegerCase{"3 ;day", 2}));

TEST_F(SettingsFileTest, EmptyStringIsReadAsEmptyNotAsTheDefault) {
    // The key is there with no text, which ReadString tells apart from a missing key; ReadInteger
    // and ReadBool treat the same text as unreadable.
    storeByHand(Preferences, AlertText, "");
    EXPECT_EQ(m_settings.ReadString(Preferences, AlertText, DefaultAlertText), "");
}

TEST_F(SettingsFileTest, StoredTextKeepsItsLetterCase) {
    m_settings.WriteString(Preferences, FormStyle, "fsstayontop");
    m_settings.WriteString(Preferences, WindowState, "WSMINIMIZED");

    const std::string formStyle = m_settings.ReadString(Preferences, FormStyle, NormalStyle);
    EXPECT_EQ(formStyle, "fsstayontop");
    EXPECT_NE(formStyle, StayOnTop);
    EXPECT_EQ(m_settings.ReadString(Preferences, WindowState, NormalState), "WSMINIMIZED");
}

TEST_F(SettingsFileTest, CategoryCountDefaultsToOneWhenMissing) {
    writeWholeFile(m_path, "[Category]\r\n2=Family\r\n3=Work\r\n");
    // The two stored names are not counted: without "Cats" the default stands.
    EXPECT_EQ(m_settings.ReadInteger(Category, Cats, 1), 1);

    m_settings.WriteInteger(Category, Cats, 1);
    // The default differs from the stored value, so a read that missed the key would show.
    EXPECT_EQ(m_settings.ReadInteger(Category, Cats, 7), 1);
    EXPECT_EQ(m_settings.ReadString(Category, "2", ""), "Family");
}

TEST_F(SettingsFileTest, BooleansReadBackAsWritten) {
    m_settings.WriteBool(Preferences, ShowMainMenu, true);
    m_settings.WriteBool(Preferences, AlertDate, false);

    EXPECT_TRUE(m_settings.ReadBool(Preferences, ShowMainMenu, false));
    EXPECT_FALSE(m_settings.ReadBool(Preferences, AlertDate, true));
    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\r\nShowMainMenu=1\r\nAlertDate=0\r\n");
}

TEST_F(SettingsFileTest, IntegersReadBackUnchanged) {
    // INT_MIN has no positive counterpart in an int, so a conversion that read the digits first
    // and negated afterwards would overflow on it.
    for (const int value : {0, 2, -1, -318, INT_MAX, INT_MIN}) {
        m_settings.WriteInteger(Preferences, WindowPositLeft, value);
        EXPECT_EQ(m_settings.ReadInteger(Preferences, WindowPositLeft, 12345), value);
    }
    m_settings.WriteInteger(Preferences, WindowPositTop, -318);
    EXPECT_EQ(m_settings.ReadString(Preferences, WindowPositTop, ""), "-318");
}

TEST_F(SettingsFileTest, DeleteKeyRemovesTheKeyAndIgnoresFailure) {
    m_settings.WriteString(Category, "2", "Family");
    m_settings.DeleteKey(Category, "2");
    EXPECT_EQ(m_settings.ReadString(Category, "2", "none"), "none");

    m_settings.DeleteKey(Category, "2");
    // The folder "missing" does not exist, so a write to this path cannot succeed.
    SettingsFile unwritable(m_dir.file("missing/Tervalo.INI"));
    EXPECT_NO_THROW(unwritable.DeleteKey(Category, "2"));
}

TEST_F(SettingsFileTest, FailedWriteNamesTheFile) {
    const std::string path = m_dir.file("missing/Tervalo.INI");
    SettingsFile unwritable(path);
    try {
        unwritable.WriteInteger(Preferences, SortPrefer, 3);
        FAIL() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(),
                  "Unable to write to " + shownPath(path) + "\nNo such file or directory");
    }
}

// The start-up's writes to a settings file that cannot be written do not stop it: every step
// runs, the values read are the defaults, and the first failure comes out at the end.
TEST_F(SettingsFileTest, HeldWriteFailuresLetTheStepsRunAndComeOutAtTheirEnd) {
    // A folder in the file's place makes the writes fail while reads still give their defaults.
    std::filesystem::create_directory(m_path);
    std::vector<std::string> ran;
    try {
        m_settings.HoldWriteFailures([&] {
            m_settings.WriteBool(Preferences, CheckAndExit, false);
            ran.push_back("first write");
            m_settings.WriteString(Preferences, AlertText, "later");
            // Gives "default" because the failed write of "later" is not remembered in memory.
            ran.push_back(m_settings.ReadString(Preferences, AlertText, "default"));
        });
        // Does not leave the test as FAIL would, so the checks below still run.
        ADD_FAILURE() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + shownPath(m_path) + "\nIs a directory");
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first write", "default"}));
    // Outside the steps a failing write fails at once again.
    EXPECT_THROW(m_settings.WriteString(Preferences, AlertText, "x"), FileError);
}

TEST_F(SettingsFileTest, OtherErrorsStillEndTheStepsAndNothingIsHeldAfterThem) {
    std::filesystem::create_directory(m_path);
    // The write fails first and is held, yet the ConversionError is what comes out.
    EXPECT_THROW(m_settings.HoldWriteFailures([&] {
        m_settings.WriteString(Preferences, AlertText, "x");
        throw ConversionError("'x' is not a valid date");
    }),
                 ConversionError);
    // Shows that holding ended even though an exception cut the steps short.
    EXPECT_THROW(m_settings.WriteString(Preferences, AlertText, "x"), FileError);
    std::filesystem::remove(m_path);
    // Would throw if the failure held in the first call had been kept.
    EXPECT_NO_THROW(m_settings.HoldWriteFailures(
        [&] { m_settings.WriteString(Preferences, AlertText, "stored"); }));
    EXPECT_EQ(m_settings.ReadString(Preferences, AlertText, ""), "stored");
}

}  // namespace
