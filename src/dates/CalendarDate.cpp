/*
 * Turns dates into a running count of days and back, so that adding days and finding weekdays
 * become integer arithmetic. addDays undoes the steps of dayNumber in reverse, so both must keep
 * the same 306-day offset and the same year starting in March. The ISO text functions work on the
 * fields directly.
 */
#include "dates/CalendarDate.h"

#include <cstdio>

namespace {

constexpr long DaysPer400Years = 146097;

// Digits only, no sign or blank.
std::optional<int> fixedDigits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// Counts in years that start on 1 March, so the leap day is the last day of its year.
long dayNumber(const CalendarDate& date) {
    const long year = date.month <= 2 ? date.year - 1 : date.year;
    const long era = year / 400;
    const long yearOfEra = year - era * 400;
    const long shiftedMonth = date.month > 2 ? date.month - 3 : date.month + 9;
    // (153 * shiftedMonth + 2) / 5 is the number of days before that month, counted from March: 31
    // for April (1), 61 for May (2).
    const long dayOfYear = (153 * shiftedMonth + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 January of year 1 is day 306 of the era that starts on 1 March of year 0.
    return era * DaysPer400Years + dayOfEra - 306;
}

CalendarDate addDays(const CalendarDate& date, long days) {
    const long shifted = dayNumber(date) + days + 306;
    // Integer division truncates towards zero, so a negative count is moved down first to round to
    // the earlier era: -1 gives era -1 and dayOfEra 146096.
    const long era = (shifted >= 0 ? shifted : shifted - DaysPer400Years + 1) / DaysPer400Years;
    const long dayOfEra = shifted - era * DaysPer400Years;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this leaves
    // 145999 and so year 399; without the last term it would be 400.
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (DaysPer400Years - 1)) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return CalendarDate{year, month, day};
}

int weekdayIndex(const CalendarDate& date) {
    // 1 January of year 1 was a Monday.
    return static_cast<int>(((dayNumber(date) % 7) + 7) % 7);
}

std::string isoDateText(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    // The length is tested first, which keeps the indexing and the substr calls below inside the
    // text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = fixedDigits(text.substr(0, 4));
    const auto month = fixedDigits(text.substr(5, 2));
    const auto day = fixedDigits(text.substr(8, 2));
    if (!year || !month || !day || !isValidDate(*year, *month, *day)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}
