/*
 * Checks the reading of a time of day as minutes since midnight, and its storing in the settings
 * file. Text that does not parse gives no value from parseTimeOfDay, but readRemindTime turns it,
 * like a missing file, into midnight.
 */
#include "settings/RemindTime.h"

#include <gtest/gtest.h>

#include "settings/SettingKeys.h"
#include "support/TempDir.h"

using namespace std::chrono_literals;

namespace {

struct TimeCase {
    const char* text;
    std::optional<std::chrono::minutes> time;
};

void PrintTo(const TimeCase& time, std::ostream* out) {
    *out << "'" << time.text << "'";
}

class TimeOfDayTest : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDayTest, ReadsHoursAndMinutesInRange) {
    EXPECT_EQ(parseTimeOfDay(GetParam().text), GetParam().time);
}

// One hour digit is enough, but the minutes need two: "7:30" reads as 450 minutes and "12:5" as
// nothing. A trailing blank is refused as well, and the range ends at "23:59".
INSTANTIATE_TEST_SUITE_P(
    Texts, TimeOfDayTest,
    testing::Values(TimeCase{"00:00", 0min}, TimeCase{"07:30", 7h + 30min},
                    TimeCase{"7:30", 7h + 30min}, TimeCase{"23:59", 23h + 59min},
                    TimeCase{"24:00", std::nullopt}, TimeCase{"12:60", std::nullopt},
                    TimeCase{"123:00", std::nullopt}, TimeCase{"12:5", std::nullopt},
                    TimeCase{"12:345", std::nullopt}, TimeCase{":30", std::nullopt},
                    TimeCase{"-1:30", std::nullopt}, TimeCase{"07:30 ", std::nullopt},
                    TimeCase{"0730", std::nullopt}, TimeCase{"", std::nullopt}));

TEST(RemindTimeTest, AStoredTimeReadsBackAndAnythingElseIsMidnight) {
    TempDir dir;
    SettingsFile settings(dir.file(settings::FileName));
    EXPECT_EQ(readRemindTime(settings), 0min);
    writeRemindTime(settings, 9h + 5min);
    // The hour is stored with a leading zero, though the parser would accept "9:05".
    EXPECT_NE(readWholeFile(dir.file(settings::FileName)).find("RemindAt=09:05"),
              std::string::npos);
    EXPECT_EQ(readRemindTime(settings), 9h + 5min);
    writeRemindTime(settings, 23h + 59min);
    EXPECT_EQ(readRemindTime(settings), 23h + 59min);
    settings.WriteString(settings::Preferences, settings::RemindAt, "half past seven");
    EXPECT_EQ(readRemindTime(settings), 0min);
}

}  // namespace
