/*
 * Checks that the switches are read from, and written to, their keys in the "Preferences" section.
 * The read cases put one hand-written line into a new file and compare the resulting bool; the
 * write cases start without a file and compare the whole text that writeSwitch leaves. StayOnTop
 * and StartMinimized are stored as words, the other switches tested here as 0 or 1. Each case has
 * a temporary folder of its own, so no stored value reaches another case.
 */
#include "settings/OptionSwitches.h"

#include <gtest/gtest.h>

#include "settings/SettingKeys.h"
#include "support/TempDir.h"

namespace {

struct StoredCase {
    OptionSwitch option;
    // The "Preferences" section's line; empty for none.
    const char* stored;
    // For an empty line this is the switch's default.
    bool on;
};

// GoogleTest finds this by argument lookup and names a failing case with it instead of dumping the
// struct's bytes.
void PrintTo(const StoredCase& stored, std::ostream* out) {
    *out << static_cast<int>(stored.option) << " '" << stored.stored << "'";
}

class OptionSwitchReadTest : public testing::TestWithParam<StoredCase> {};

TEST_P(OptionSwitchReadTest, ReadsTheStoredValueOrTheDefault) {
    TempDir dir;
    // An empty line still leaves the section header in the file, so those cases test a missing key
    // and not a missing file.
    writeWholeFile(dir.file(settings::FileName),
                   std::string("[Preferences]\r\n") + GetParam().stored + "\r\n");
    const SettingsFile settings(dir.file(settings::FileName));
    EXPECT_EQ(readSwitch(settings, GetParam().option), GetParam().on);
}

// The words are matched with their letter case, so "fsstayontop" reads as off. A missing key reads
// as on for AlertDate, DayChangeReload and MarkComingDates, and as off for StayOnTop, AutoRun and
// DesktopNotifications. A number need not be 1 to count as on: 7 turns CheckAndExit on, while "x"
// is no number and leaves ShowMainMenu off.
INSTANTIATE_TEST_SUITE_P(
    Stored, OptionSwitchReadTest,
    testing::Values(StoredCase{OptionSwitch::StayOnTop, "FormStyle=fsStayOnTop", true},
                    StoredCase{OptionSwitch::StayOnTop, "FormStyle=fsstayontop", false},
                    StoredCase{OptionSwitch::StayOnTop, "FormStyle=", false},
                    StoredCase{OptionSwitch::StayOnTop, "", false},
                    StoredCase{OptionSwitch::StartMinimized, "WindowState=wsMinimized", true},
                    StoredCase{OptionSwitch::StartMinimized, "WindowState=WSMINIMIZED", false},
                    StoredCase{OptionSwitch::AlertDate, "", true},
                    StoredCase{OptionSwitch::AlertDate, "AlertDate=0", false},
                    StoredCase{OptionSwitch::AutoRun, "AutoRun=1", true},
                    StoredCase{OptionSwitch::AutoRun, "", false},
                    StoredCase{OptionSwitch::CheckAndExit, "CheckAndExit=7", true},
                    StoredCase{OptionSwitch::ShowMainMenu, "ShowMainMenu=x", false},
                    StoredCase{OptionSwitch::WindowPosition, "WindowPosition=1", true},
                    StoredCase{OptionSwitch::WindowSize, "WindowSize=0", false},
                    StoredCase{OptionSwitch::DayChangeReload, "", true},
                    StoredCase{OptionSwitch::DayChangeReload, "ReloadOnDayChange=0", false},
                    StoredCase{OptionSwitch::DesktopNotifications, "", false},
                    StoredCase{OptionSwitch::DesktopNotifications, "DesktopNotifications=1", true},
                    StoredCase{OptionSwitch::MarkComingDates, "", true},
                    StoredCase{OptionSwitch::MarkComingDates, "MarkComingDates=0", false}));

struct WrittenCase {
    OptionSwitch option;
    bool on;
    const char* line;
};

void PrintTo(const WrittenCase& written, std::ostream* out) {
    *out << written.line;
}

class OptionSwitchWriteTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(OptionSwitchWriteTest, StoresTheSwitchInItsKey) {
    TempDir dir;
    SettingsFile settings(dir.file(settings::FileName));
    writeSwitch(settings, GetParam().option, GetParam().on);
    // The whole file is compared, so a write that also touched a second key would fail.
    EXPECT_EQ(readWholeFile(dir.file(settings::FileName)),
              std::string("[Preferences]\r\n") + GetParam().line + "\r\n");
}

// Off is stored as a value of its own, "fsNormal" or "wsNormal" for the words and 0 for the rest;
// the key is not removed.
INSTANTIATE_TEST_SUITE_P(
    Written, OptionSwitchWriteTest,
    testing::Values(WrittenCase{OptionSwitch::StayOnTop, true, "FormStyle=fsStayOnTop"},
                    WrittenCase{OptionSwitch::StayOnTop, false, "FormStyle=fsNormal"},
                    WrittenCase{OptionSwitch::StartMinimized, true, "WindowState=wsMinimized"},
                    WrittenCase{OptionSwitch::StartMinimized, false, "WindowState=wsNormal"},
                    WrittenCase{OptionSwitch::AutoRun, true, "AutoRun=1"},
                    WrittenCase{OptionSwitch::AlertDate, false, "AlertDate=0"},
                    WrittenCase{OptionSwitch::CheckAndExit, true, "CheckAndExit=1"},
                    WrittenCase{OptionSwitch::ShowMainMenu, false, "ShowMainMenu=0"},
                    WrittenCase{OptionSwitch::WindowPosition, true, "WindowPosition=1"},
                    WrittenCase{OptionSwitch::WindowSize, true, "WindowSize=1"},
                    WrittenCase{OptionSwitch::DayChangeReload, false, "ReloadOnDayChange=0"},
                    WrittenCase{OptionSwitch::DesktopNotifications, true, "DesktopNotifications=1"},
                    WrittenCase{OptionSwitch::MarkComingDates, false, "MarkComingDates=0"}));

}  // namespace
