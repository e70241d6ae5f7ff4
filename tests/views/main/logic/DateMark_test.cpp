/*
 * Checks how a date is marked relative to today: Today on its month and day, Coming when that day
 * lies from one to comingDays days ahead, None otherwise. The year of the date plays no part,
 * except that 29 February depends on whether today's year has one.
 */
#include "views/main/logic/DateMark.h"

#include <gtest/gtest.h>

namespace {

struct MarkCase {
    const char* name;
    CalendarDate date;
    CalendarDate today;
    int comingDays;
    DateMark mark;
};

// GoogleTest calls this to print a failing case by its name.
void PrintTo(const MarkCase& mark, std::ostream* out) {
    *out << mark.name;
}

class DateMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(DateMarkTest, TodayBoldComingItalic) {
    EXPECT_EQ(dateMark(GetParam().date, GetParam().today, GetParam().comingDays), GetParam().mark);
}

constexpr CalendarDate Today{2026, 12, 16};

// The distance includes its last day: from the 16th with 7 days, the 23rd is Coming and the 24th
// is not. It runs across the year's end, as 30 December plus 3 days reaches 2 January.
INSTANTIATE_TEST_SUITE_P(
    Marks, DateMarkTest,
    testing::Values(
        MarkCase{"Today", {1980, 12, 16}, Today, 7, DateMark::Today},
        MarkCase{"TodayWithNoDaysAhead", {1980, 12, 16}, Today, 0, DateMark::Today},
        MarkCase{"Tomorrow", {1980, 12, 17}, Today, 7, DateMark::Coming},
        MarkCase{"LastDayOfTheDistance", {1980, 12, 23}, Today, 7, DateMark::Coming},
        MarkCase{"OneDayBeyond", {1980, 12, 24}, Today, 7, DateMark::None},
        MarkCase{"NoDaysAhead", {1980, 12, 17}, Today, 0, DateMark::None},
        MarkCase{"Yesterday", {1980, 12, 15}, Today, 60, DateMark::None},
        MarkCase{"AcrossTheYear", {1980, 1, 2}, {2026, 12, 30}, 3, DateMark::Coming},
        MarkCase{"AFutureYear", {2030, 12, 16}, Today, 7, DateMark::Today},
        MarkCase{"LeapDayInALeapYear", {2000, 2, 29}, {2028, 2, 29}, 7, DateMark::Today},
        // In other years the alert does not match 29 February; the notice places it on the 28th.
        MarkCase{"LeapDayOnThe28th", {2000, 2, 29}, {2027, 2, 28}, 7, DateMark::None},
        MarkCase{"LeapDayComing", {2000, 2, 29}, {2027, 2, 27}, 1, DateMark::Coming},
        MarkCase{"LeapDayAfterThe28th", {2000, 2, 29}, {2027, 3, 1}, 7, DateMark::None}));

}  // namespace
