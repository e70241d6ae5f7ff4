/*
 * Places a yearly date in a given year and derives the next occurrence, day distances and
 * completed years.
 */
#include "store/Anniversary.h"

#include <algorithm>

CalendarDate dayInYear(const CalendarDate& date, int year) {
    return CalendarDate{year, date.month, std::min(date.day, daysInMonth(year, date.month))};
}

CalendarDate nextOccurrence(const CalendarDate& date, const CalendarDate& today) {
    const CalendarDate thisYear = dayInYear(date, today.year);
    // For 29 February and today 2025-03-01, 2025-02-28 has passed, so the result is 2026-02-28.
    return thisYear >= today ? thisYear : dayInYear(date, today.year + 1);
}

long daysBetween(const CalendarDate& from, const CalendarDate& to) {
    return dayNumber(to) - dayNumber(from);
}

std::optional<int> yearsCompleted(const CalendarDate& date, const CalendarDate& occurrence) {
    if (date.year == UnknownYear || occurrence.year <= date.year) {
        return std::nullopt;
    }
    return occurrence.year - date.year;
}
