#include "dates/DateText.h"

#include <ctime>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Errors.h"

namespace {

const ShortDateFormat DayFirst{"dd/MM/yyyy", '/'};
const ShortDateFormat MonthFirst{"MM/dd/yyyy", '/'};
const ShortDateFormat YearFirst{"yyyy-MM-dd", '-'};
const ShortDateFormat DottedShort{"dd.MM.yy", '.'};

struct ParseCase {
    const char* text;
    ShortDateFormat format;
    int currentYear;
    CalendarDate expected;
};

class ParseDateTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDateTest, ReadsTheDate) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseDate(c.text, c.format, c.currentYear), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateTest,
    testing::Values(
        // Each order of day, month and year.
        ParseCase{"05/03/2024", DayFirst, 2026, {2024, 3, 5}},
        ParseCase{"5/3/2024", DayFirst, 2026, {2024, 3, 5}},
        ParseCase{"03/05/2024", MonthFirst, 2026, {2024, 3, 5}},
        ParseCase{"2024-03-05", YearFirst, 2026, {2024, 3, 5}},
        ParseCase{"5.3.24", DottedShort, 2026, {2024, 3, 5}},
        // The order comes from the first format letter, whatever its case.
        ParseCase{"3/5/2024", {"m/d/yyyy", '/'}, 2026, {2024, 3, 5}},
        ParseCase{"2024/3/5", {"YYYY/MM/DD", '/'}, 2026, {2024, 3, 5}},
        // Blanks around numbers and separators, and at the end.
        ParseCase{" 5/ 3/2024", DayFirst, 2026, {2024, 3, 5}},
        // Ten characters with the separators in the usual places, but blanks among the digits.
        ParseCase{" 5/03/2024", DayFirst, 2026, {2024, 3, 5}},
        ParseCase{"2024- 3- 5", YearFirst, 2026, {2024, 3, 5}},
        ParseCase{"  5 /  3 / 2024  ", DayFirst, 2026, {2024, 3, 5}},
        // Two numbers: day and month in the format's order, the current year.
        ParseCase{"5/3", DayFirst, 2026, {2026, 3, 5}},
        ParseCase{"3/5", MonthFirst, 2026, {2026, 3, 5}},
        ParseCase{"03-05", YearFirst, 2026, {2026, 3, 5}},
        ParseCase{" 5 / 3 ", DayFirst, 2026, {2026, 3, 5}},
        // One or two year digits fall in the hundred years from fifty years back.
        ParseCase{"5/3/76", DayFirst, 2026, {1976, 3, 5}},
        ParseCase{"5/3/75", DayFirst, 2026, {2075, 3, 5}},
        ParseCase{"5/3/7", DayFirst, 2026, {2007, 3, 5}},
        ParseCase{"5/3/00", DayFirst, 2026, {2000, 3, 5}},
        ParseCase{"5/3/50", DayFirst, 2000, {1950, 3, 5}},
        ParseCase{"5/3/49", DayFirst, 2000, {2049, 3, 5}},
        ParseCase{"76-03-05", YearFirst, 2026, {1976, 3, 5}},
        // Three or four digits stand as they are.
        ParseCase{"5/3/076", DayFirst, 2026, {76, 3, 5}},
        ParseCase{"5/3/0076", DayFirst, 2026, {76, 3, 5}},
        ParseCase{"5/3/999", DayFirst, 2026, {999, 3, 5}},
        ParseCase{"31/12/9999", DayFirst, 2026, {9999, 12, 31}},
        ParseCase{"1/1/0001", DayFirst, 2026, {1, 1, 1}},
        // Leap days.
        ParseCase{"29/02/2024", DayFirst, 2026, {2024, 2, 29}},
        ParseCase{"29/02/2000", DayFirst, 2026, {2000, 2, 29}},
        ParseCase{"29/2", DayFirst, 2028, {2028, 2, 29}}));

struct InvalidCase {
    const char* text;
    ShortDateFormat format;
};

class InvalidDateTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidDateTest, ThrowsWithTheTextAsGiven) {
    const InvalidCase& c = GetParam();
    try {
        parseDate(c.text, c.format, 2026);
        FAIL() << "parsed '" << c.text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), invalidDateMessage(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidDateTest,
    testing::Values(
        // Not a calendar day.
        InvalidCase{"31/02/2024", DayFirst}, InvalidCase{"29/02/2023", DayFirst},
        InvalidCase{"29/02/1900", DayFirst}, InvalidCase{"29/2", DayFirst},
        InvalidCase{"31/04/2024", DayFirst}, InvalidCase{"5/13/2024", DayFirst},
        InvalidCase{"0/3/2024", DayFirst}, InvalidCase{"5/0/2024", DayFirst},
        InvalidCase{"5/3/0000", DayFirst}, InvalidCase{"5/3/000", DayFirst},
        InvalidCase{"13/05/2024", MonthFirst}, InvalidCase{"2024-02-30", YearFirst},
        // Not numbers between separators.
        InvalidCase{"", DayFirst}, InvalidCase{"   ", DayFirst},
        InvalidCase{"  /  /    ", DayFirst}, InvalidCase{"abc", DayFirst},
        InvalidCase{"5", DayFirst}, InvalidCase{"5/", DayFirst}, InvalidCase{"5/3/", DayFirst},
        InvalidCase{"/3/2024", DayFirst}, InvalidCase{"5//2024", DayFirst},
        InvalidCase{"5/3/2024/1", DayFirst}, InvalidCase{"5/3/2024x", DayFirst},
        InvalidCase{"5a/3/2024", DayFirst}, InvalidCase{"-5/3/2024", DayFirst},
        InvalidCase{"5/3/20245", DayFirst}, InvalidCase{"5 3 2024", DayFirst},
        InvalidCase{"5.3.2024", DayFirst}, InvalidCase{"05/03/2024", YearFirst},
        InvalidCase{"5\t/3/2024", DayFirst},
        // The usual ten characters with a character that is no digit in each number.
        InvalidCase{"a5/03/2024", DayFirst}, InvalidCase{"05/0:/2024", DayFirst},
        InvalidCase{"05/03/202/", DayFirst}, InvalidCase{"2024-03-0x", YearFirst},
        InvalidCase{"2024/03/05", DayFirst}));

struct FormatCase {
    const char* pattern;
    char separator;
    CalendarDate date;
    const char* expected;
};

class FormatDateTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTest, WritesThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatDate(c.date, c.pattern, c.separator), c.expected);
}

constexpr CalendarDate FifthOfMarch{2024, 3, 5};

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDateTest,
    testing::Values(FormatCase{"dd/MM/yyyy", '/', FifthOfMarch, "05/03/2024"},
                    FormatCase{"dd/MM/yyyy", '.', FifthOfMarch, "05.03.2024"},
                    FormatCase{"d/M/yy", '/', FifthOfMarch, "5/3/24"},
                    FormatCase{"MM/dd/yyyy", '/', {2024, 12, 25}, "12/25/2024"},
                    FormatCase{"dd.MM.yy", '.', {2007, 11, 30}, "30.11.07"},
                    // The fixed patterns of the derived keys and the alert.
                    FormatCase{"yyyy-mm-dd", '/', FifthOfMarch, "2024-03-05"},
                    FormatCase{"mm-dd", '/', FifthOfMarch, "03-05"},
                    FormatCase{"dd", '/', FifthOfMarch, "05"},
                    FormatCase{"dd-mm", '/', FifthOfMarch, "05-03"},
                    // Letters in either case; lengths of the year.
                    FormatCase{"DD/MM/YYYY", '/', FifthOfMarch, "05/03/2024"},
                    FormatCase{"D.m.Y", '/', FifthOfMarch, "5.3.24"},
                    FormatCase{"yyy", '/', FifthOfMarch, "2024"},
                    FormatCase{"yyyy", '/', {76, 1, 1}, "0076"},
                    FormatCase{"yy", '/', {1900, 1, 1}, "00"},
                    // Quoted text stands as it is; so does any other character.
                    FormatCase{"dd 'de' MM", '/', FifthOfMarch, "05 de 03"},
                    FormatCase{"dd\"m/y\"MM", '/', FifthOfMarch, "05m/y03"},
                    FormatCase{"'open", '/', FifthOfMarch, "open"},
                    FormatCase{"[dd]", '/', FifthOfMarch, "[05]"}));

// Every day written with a numeric format reads back as the same day.
TEST(DateTextRoundTrip, FormattedDaysParseBack) {
    for (const ShortDateFormat& format : {DayFirst, MonthFirst, YearFirst, DottedShort}) {
        for (int year : {1976, 2000, 2024, 2075}) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; isValidDate(year, month, day); ++day) {
                    const CalendarDate date{year, month, day};
                    const std::string text = formatDate(date, format.format, format.separator);
                    ASSERT_EQ(parseDate(text, format, 2026), date) << text;
                }
            }
        }
    }
}

class FixedClock : public Clock {
public:
    explicit FixedClock(CalendarDate date) : m_date(date) {}
    CalendarDate today() const override { return m_date; }
    std::chrono::minutes timeOfDay() const override { return {}; }

private:
    CalendarDate m_date;
};

class ProcessWideDateTextTest : public testing::Test {
protected:
    ProcessWideDateTextTest() { installClock(&m_clock); }
    ~ProcessWideDateTextTest() override {
        installClock(nullptr);
        shortDateFormat() = m_saved;
    }

    FixedClock m_clock{{2030, 6, 15}};
    ShortDateFormat m_saved = shortDateFormat();
};

TEST_F(ProcessWideDateTextTest, UsesTheProcessFormatAndTheClocksYear) {
    shortDateFormat() = {"MM.dd.yyyy", '.'};
    EXPECT_EQ(strToDate("3.5"), (CalendarDate{2030, 3, 5}));
    EXPECT_EQ(strToDate("3.5.80"), (CalendarDate{1980, 3, 5}));
    EXPECT_EQ(strToDate("3.5.79"), (CalendarDate{2079, 3, 5}));
    EXPECT_EQ(dateToStr({2024, 3, 5}), "03.05.2024");
    EXPECT_EQ(formatDate({2024, 3, 5}, "dd/mm"), "05.03");
    EXPECT_THROW(strToDate("3/5/2024"), ConversionError);
}

TEST(CalendarDateTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_TRUE(isValidDate(2024, 4, 30));
    EXPECT_FALSE(isValidDate(2024, 4, 31));
    EXPECT_TRUE(isValidDate(9999, 12, 31));
    EXPECT_FALSE(isValidDate(10000, 1, 1));
    EXPECT_FALSE(isValidDate(0, 1, 1));
}

// The day after, counted on, is the day the day numbers give: ends of months, of leap and common
// Februaries and of years.
TEST(CalendarDateTest, TheDayAfterIsTheNextDayNumber) {
    for (const int year : {1, 1900, 1999, 2000, 2023, 2024, 9998, 9999}) {
        for (CalendarDate date{year, 1, 1}; date.year == year && date < CalendarDate{9999, 12, 31};
             date = addDays(date, 1)) {
            ASSERT_EQ(dayAfter(date), addDays(date, 1))
                << date.year << "-" << date.month << "-" << date.day;
        }
    }
}

CalendarDate localDateNow() {
    const std::time_t now = std::time(nullptr);
    // The tests run on one thread: the C library's shared result is safe here, on every system.
    const std::tm local = *std::localtime(&now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TEST(SystemClockTest, GivesTheLocalDate) {
    // Midnight may pass between the readings; the clock's day must be one of the two.
    const CalendarDate before = localDateNow();
    const CalendarDate today = currentClock().today();
    const CalendarDate after = localDateNow();
    EXPECT_TRUE(today == before || today == after);
}

TEST(ShortDateFormatTest, SeparatorIsTheFirstCharacterThatIsNoFormatLetter) {
    EXPECT_EQ(separatorOf("dd/MM/yyyy"), '/');
    EXPECT_EQ(separatorOf("d.M.yy"), '.');
    EXPECT_EQ(separatorOf("YYYY-mm-DD"), '-');
    EXPECT_EQ(separatorOf("ddMMyyyy"), '/');
    EXPECT_EQ(separatorOf(""), '/');
}

}  // namespace
