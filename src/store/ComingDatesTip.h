#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/UpcomingDates.h"

// The most UTF-16 code units a tray icon's tip holds on Windows (128 with the closing zero).
inline constexpr std::size_t TrayTipLimit = 127;

// A tip of lines broken by line feeds: the first line, then each further line while the whole
// stays within limit UTF-16 code units. The first line that does not fit whole is cut at a
// character and ends in "…" when a useful part of it fits; no line follows it.
std::string limitedTip(std::string_view firstLine, const std::vector<std::string>& lines,
                       std::size_t limit);

// The next count dates of the reminders from today on (today's first), soonest first, each as a
// line at a glance ("Thu 24/12 Anna Smith (41)").
std::vector<std::string> nextDateLines(const std::vector<ReminderDate>& reminders,
                                       const CalendarDate& today, std::size_t count,
                                       const std::string& dayMonth, char separator);
