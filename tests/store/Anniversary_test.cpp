/*
 * Checks the date arithmetic behind yearly reminders: the next occurrence of a date, the days
 * until it and the years completed by then. The calendar helpers under it are tested too, by round
 * trips through day numbers, steps over month and year ends, weekdays and ISO texts.
 */
#include "store/Anniversary.h"

#include <gtest/gtest.h>

#include "dates/CalendarDate.h"

namespace {

struct OccurrenceCase {
    CalendarDate date;
    CalendarDate today;
    CalendarDate next;
    long daysAway;
    // Empty where no age can be given; counted up to the next occurrence and not up to today.
    std::optional<int> years;
};

class NextOccurrenceTest : public testing::TestWithParam<OccurrenceCase> {};

TEST_P(NextOccurrenceTest, FindsTheNextDayTheDaysAndTheYears) {
    const OccurrenceCase& c = GetParam();
    const CalendarDate next = nextOccurrence(c.date, c.today);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(daysBetween(c.today, next), c.daysAway);
    // With 16 January 1969 and today 13 January 2026 this is 57, although the 57th anniversary is
    // still three days off.
    EXPECT_EQ(yearsCompleted(c.date, next), c.years);
}

// The 365 days from 2 March 2023 to 1 March 2024 come from 29 February 2024 lying between; without
// a leap day the same wait is 364.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextOccurrenceTest,
    testing::Values(
        // Today itself is the next occurrence.
        OccurrenceCase{{1969, 1, 16}, {2026, 1, 16}, {2026, 1, 16}, 0, 57},
        OccurrenceCase{{1969, 1, 16}, {2026, 1, 13}, {2026, 1, 16}, 3, 57},
        // Passed this year: next year, across the year end.
        OccurrenceCase{{1990, 1, 2}, {2026, 12, 30}, {2027, 1, 2}, 3, 37},
        OccurrenceCase{{1990, 12, 31}, {2026, 12, 31}, {2026, 12, 31}, 0, 36},
        OccurrenceCase{{1990, 12, 30}, {2026, 12, 31}, {2027, 12, 30}, 364, 37},
        // The day after the date in a year before a leap year: the longest wait.
        OccurrenceCase{{2000, 3, 1}, {2023, 3, 2}, {2024, 3, 1}, 365, 24},
        // 29 February falls on 28 February in years without it.
        OccurrenceCase{{2000, 2, 29}, {2026, 2, 1}, {2026, 2, 28}, 27, 26},
        OccurrenceCase{{2000, 2, 29}, {2028, 2, 1}, {2028, 2, 29}, 28, 28},
        OccurrenceCase{{2000, 2, 29}, {2028, 3, 1}, {2029, 2, 28}, 364, 29},
        OccurrenceCase{{2000, 2, 29}, {2027, 2, 28}, {2027, 2, 28}, 0, 27},
        // No age for an unknown year, for the date's own year or for a date in the future.
        OccurrenceCase{{UnknownYear, 5, 1}, {2026, 4, 30}, {2026, 5, 1}, 1, std::nullopt},
        OccurrenceCase{{2026, 5, 1}, {2026, 4, 30}, {2026, 5, 1}, 1, std::nullopt},
        OccurrenceCase{{2030, 5, 1}, {2026, 4, 30}, {2026, 5, 1}, 1, std::nullopt},
        OccurrenceCase{{2025, 5, 1}, {2026, 4, 30}, {2026, 5, 1}, 1, 1}));

TEST(CalendarArithmeticTest, DayNumbersRoundTripAcrossCenturiesAndLeapDays) {
    for (const CalendarDate date :
         {CalendarDate{1, 1, 1}, CalendarDate{1600, 2, 29}, CalendarDate{1900, 2, 28},
          CalendarDate{1900, 3, 1}, CalendarDate{2000, 2, 29}, CalendarDate{9999, 12, 31}}) {
        // Holds only if dayNumber counts 1 January of year 1 as 0.
        EXPECT_EQ(addDays(CalendarDate{1, 1, 1}, dayNumber(date)), date);
    }
    // 1900 had no 29 February, being a century not divisible by 400; 2000 had one.
    EXPECT_EQ(addDays({1900, 2, 28}, 1), (CalendarDate{1900, 3, 1}));
    EXPECT_EQ(addDays({2000, 2, 28}, 1), (CalendarDate{2000, 2, 29}));
    EXPECT_EQ(addDays({2026, 12, 31}, 1), (CalendarDate{2027, 1, 1}));
    EXPECT_EQ(addDays({2027, 1, 1}, -1), (CalendarDate{2026, 12, 31}));
    EXPECT_EQ(daysBetween({2024, 1, 1}, {2025, 1, 1}), 366);
    EXPECT_EQ(daysBetween({2025, 1, 1}, {2024, 1, 1}), -366);
}

TEST(CalendarArithmeticTest, WeekdaysAndIsoTexts) {
    // Monday counts as 0, so Friday is 4.
    EXPECT_EQ(weekdayIndex({2026, 1, 16}), 4);  // a Friday
    EXPECT_EQ(weekdayIndex({2000, 2, 29}), 1);  // a Tuesday
    EXPECT_EQ(weekdayIndex({1, 1, 1}), 0);
    EXPECT_EQ(isoDateText({1604, 2, 9}), "1604-02-09");
    EXPECT_EQ(parseIsoDate("2028-02-29"), (CalendarDate{2028, 2, 29}));
    // The form is strict: four, two and two digits with hyphens, nothing after them, a year from 1
    // on and a day the month really has.
    for (const char* text : {"2027-02-29", "2027-2-28", "2027-02-28 ", "20270228", "2027/02/28",
                             "0000-01-01", "+207-02-28", ""}) {
        EXPECT_EQ(parseIsoDate(text), std::nullopt) << text;
    }
}

}  // namespace
