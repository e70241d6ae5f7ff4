#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/UpcomingDates.h"

// The longest look back: within a year every day and month comes at most once.
inline constexpr int MaximumMissedDaysBack = 365;

// The days no load looked at: from the day after the last day checked to yesterday.
struct MissedSpan {
    CalendarDate first;
    CalendarDate last;
};

// A reminder's day that fell within a missed span.
struct MissedDate {
    CalendarDate day;
    long daysAgo = 0;
    std::string name;
    // The age (years completed) that day brought; nothing where the year is unknown.
    std::optional<int> age;
};

// The days after lastChecked and before today, of which only the last daysBack (at most
// MaximumMissedDaysBack) count; nothing when no day is left, daysBack is 0 or lastChecked is
// today or later (a clock put back).
std::optional<MissedSpan> missedSpan(const CalendarDate& lastChecked, const CalendarDate& today,
                                     int daysBack);

// The reminders whose day and month fell within the span, as the day's alert matches them (so
// 29 February only in a leap year), in date order; reminders of one day keep their order.
std::vector<MissedDate> missedDates(const std::vector<ReminderDate>& reminders,
                                    const MissedSpan& span, const CalendarDate& today);
