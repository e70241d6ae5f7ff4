/*
 * Checks which reminders are named after days on which the program did not look, and how they are
 * worded. The last day checked, today and the look-back limit give a span of days; the reminders
 * falling in it come back in date order with the days gone by and the age. Each case is compared
 * as short strings, so that a failure shows the whole result. The last test takes such dates on to
 * the message text.
 */
#include "store/MissedDates.h"

#include <gtest/gtest.h>

#include "store/Anniversary.h"
#include "store/MissedText.h"

namespace {

// The dates are picked for the edges: both sides of New Year, a leap day, a reminder without a
// year, and one on 16 December, which is today in several cases.
const std::vector<ReminderDate> Reminders{
    {"Anna Smith", {1985, 12, 14}, "All"},
    {"Leap", {2000, 2, 29}, "All"},
    {"New Year", {1990, 1, 1}, "Work"},
    {"Eve", {1980, 12, 31}, "All"},
    {"No year", {UnknownYear, 12, 15}, "Personal"},
    {"Today", {1999, 12, 16}, "All"},
    {"March", {1990, 3, 1}, "All"},
};

struct MissedCase {
    const char* title;
    CalendarDate lastChecked;
    CalendarDate today;
    // The limit counts back from today and its last day is included: from 21 December, 7 reaches
    // the 14th and 6 only the 15th. The day after lastChecked is the start when it is later.
    int daysBack;
    // Each missed date as "day name days-ago age".
    std::vector<std::string> expected;
};

// Without a known year the age is left off, as in "2026-12-15 No year 1".
std::string described(const MissedDate& missed) {
    return isoDateText(missed.day) + ' ' + missed.name + ' ' + std::to_string(missed.daysAgo) +
           (missed.age ? ' ' + std::to_string(*missed.age) : "");
}

std::vector<std::string> missedOn(const MissedCase& given) {
    std::vector<std::string> found;
    // No span and a span without reminders both end as an empty list, so the cases do not tell
    // them apart.
    if (const auto span = missedSpan(given.lastChecked, given.today, given.daysBack)) {
        for (const MissedDate& missed : missedDates(Reminders, *span, given.today)) {
            found.push_back(described(missed));
        }
    }
    return found;
}

class MissedDatesTest : public testing::TestWithParam<MissedCase> {};

TEST_P(MissedDatesTest, NamesTheRemindersOfTheDaysNoLoadLookedAt) {
    EXPECT_EQ(missedOn(GetParam()), GetParam().expected);
}

// The age belongs to the year of the missed day, not to today's: Eve on 31 December 2026 is 2026 -
// 1980 = 46, though today is in 2027. With a limit of 1000 days the span stops at 365, so 16
// December 2025 is in it and 16 December 2026, today, is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissedDatesTest,
    testing::Values(
        MissedCase{"TheDaysBetweenInDateOrder",
                   {2026, 12, 12},
                   {2026, 12, 16},
                   7,
                   {"2026-12-14 Anna Smith 2 41", "2026-12-15 No year 1"}},
        // The last day checked had its alerts, and today's come from the load itself.
        MissedCase{"NeitherTheLastDayCheckedNorToday",
                   {2026, 12, 14},
                   {2026, 12, 16},
                   7,
                   {"2026-12-15 No year 1"}},
        MissedCase{"NothingAfterAYesterdayCheck", {2026, 12, 15}, {2026, 12, 16}, 7, {}},
        MissedCase{"NothingOnTheSameDay", {2026, 12, 16}, {2026, 12, 16}, 7, {}},
        MissedCase{"NothingWhenTheClockWasPutBack", {2026, 12, 20}, {2026, 12, 16}, 7, {}},
        MissedCase{"TheLastDayOfTheLookBackCounts",
                   {2026, 12, 1},
                   {2026, 12, 21},
                   7,
                   {"2026-12-14 Anna Smith 7 41", "2026-12-15 No year 6", "2026-12-16 Today 5 27"}},
        MissedCase{"TheDayBeforeTheLookBackDoesNot",
                   {2026, 12, 1},
                   {2026, 12, 21},
                   6,
                   {"2026-12-15 No year 6", "2026-12-16 Today 5 27"}},
        MissedCase{"ZeroDaysBackIsOff", {2026, 12, 1}, {2026, 12, 21}, 0, {}},
        MissedCase{"TheYearChangesBetween",
                   {2026, 12, 29},
                   {2027, 1, 2},
                   7,
                   {"2026-12-31 Eve 2 46", "2027-01-01 New Year 1 37"}},
        // As the day's alert: a 29 February has no day in a common year, not 28/02 nor 01/03.
        MissedCase{"NoTwentyNinthOfFebruaryInACommonYear",
                   {2027, 2, 25},
                   {2027, 3, 3},
                   7,
                   {"2027-03-01 March 2 37"}},
        MissedCase{"TheTwentyNinthOfFebruaryInALeapYear",
                   {2028, 2, 25},
                   {2028, 3, 3},
                   7,
                   {"2028-02-29 Leap 3 28", "2028-03-01 March 2 38"}},
        // A look back of more than a year counts a year: no reminder comes twice.
        MissedCase{
            "AtMostAYearBack",
            {2020, 1, 1},
            {2026, 12, 16},
            1000,
            {"2025-12-16 Today 365 26", "2025-12-31 Eve 350 45", "2026-01-01 New Year 349 36",
             "2026-03-01 March 290 36", "2026-12-14 Anna Smith 2 41", "2026-12-15 No year 1"}}),
    [](const testing::TestParamInfo<MissedCase>& info) { return info.param.title; });

TEST(MissedTextTest, OneHeadingAndALinePerDate) {
    const std::vector<MissedDate> missed{{{2026, 12, 14}, 2, "Anna Smith", 41},
                                         {{2026, 12, 15}, 1, "No year", std::nullopt}};
    // The heading ends with one CR and each line starts with another, which leaves an empty line
    // below the heading and no line end after the last name.
    EXPECT_EQ(missedMessage(missed, "dd/MM", '/'),
              "While Tervalo was not running:\r"
              "\rAnna Smith, 14/12 (2 days ago, 41)"
              "\rNo year, 15/12 (yesterday)");
    // The separator argument does not touch the dash of the pattern: "MM-dd" with '.' still gives
    // 12-14.
    EXPECT_EQ(missedLine(missed[0], "MM-dd", '.'), "Anna Smith, 12-14 (2 days ago, 41)");
}

}  // namespace
