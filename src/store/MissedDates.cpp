#include "store/MissedDates.h"

#include <algorithm>

#include "store/Anniversary.h"

namespace {

// The day within the span that falls on date's day and month. A span is shorter than a year, so
// it holds at most one such day, in today's year or the one before.
std::optional<CalendarDate> dayWithin(const CalendarDate& date, const MissedSpan& span,
                                      const CalendarDate& today) {
    for (const int year : {today.year, today.year - 1}) {
        if (!isValidDate(year, date.month, date.day)) {
            continue;
        }
        const CalendarDate day{year, date.month, date.day};
        if (day >= span.first && day <= span.last) {
            return day;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MissedSpan> missedSpan(const CalendarDate& lastChecked, const CalendarDate& today,
                                     int daysBack) {
    const long back = std::clamp(daysBack, 0, MaximumMissedDaysBack);
    const long todayNumber = dayNumber(today);
    const long first = std::max(dayNumber(lastChecked) + 1, todayNumber - back);
    if (first >= todayNumber) {
        return std::nullopt;
    }
    return MissedSpan{addDays(today, first - todayNumber), addDays(today, -1)};
}

std::vector<MissedDate> missedDates(const std::vector<ReminderDate>& reminders,
                                    const MissedSpan& span, const CalendarDate& today) {
    std::vector<MissedDate> missed;
    for (const ReminderDate& reminder : reminders) {
        if (const auto day = dayWithin(reminder.date, span, today)) {
            missed.push_back({*day, daysBetween(*day, today), reminder.name,
                              yearsCompleted(reminder.date, *day)});
        }
    }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const MissedDate& a, const MissedDate& b) { return a.day < b.day; });
    return missed;
}
