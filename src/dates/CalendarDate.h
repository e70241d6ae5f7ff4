#pragma once

#include <optional>
#include <string>
#include <string_view>

// A day of the proleptic Gregorian calendar, years 1 to 9999.
struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Inline: a load checks the date of every reminder.
constexpr bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline constexpr int DaysInMonthOfCommonYear[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int daysInMonth(int year, int month) {
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return DaysInMonthOfCommonYear[month - 1];
}

// Whether year, month and day name a real day (31/02 does not).
constexpr bool isValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return false;
    }
    return day >= 1 && day <= daysInMonth(year, month);
}

// The day after date, counted on from its month's length (addDays(date, 1) without the day
// numbers, for code that takes it for every reminder); date is a real day before 31/12/9999.
constexpr CalendarDate dayAfter(const CalendarDate& date) {
    if (date.day < daysInMonth(date.year, date.month)) {
        return {date.year, date.month, date.day + 1};
    }
    if (date.month < 12) {
        return {date.year, date.month + 1, 1};
    }
    return {date.year + 1, 1, 1};
}

// The number of days from 1 January of year 1 to date.
long dayNumber(const CalendarDate& date);
// The day that lies days after (before, when negative) date.
CalendarDate addDays(const CalendarDate& date, long days);
// 0 for Monday up to 6 for Sunday.
int weekdayIndex(const CalendarDate& date);

// "YYYY-MM-DD".
std::string isoDateText(const CalendarDate& date);
// Reads exactly "YYYY-MM-DD" naming a real day; nothing otherwise.
std::optional<CalendarDate> parseIsoDate(std::string_view text);
