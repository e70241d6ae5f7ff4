#pragma once

#include <string>
#include <vector>

#include "store/UpcomingDates.h"

// A coming date as a terminal line: the day "YYYY-MM-DD", the days until it, the name, the age
// (empty where unknown) and the category, tab-separated, ending in a line feed; a control
// character in the name or the category is shown as a blank.
std::string terminalLine(const UpcomingDate& upcoming);

// A date pattern with its year and the separator beside it left out: "dd/MM/yyyy" -> "dd/MM",
// "yyyy-MM-dd" -> "MM-dd".
std::string dayMonthPattern(const std::string& format);

// "Anna Smith, 57, on Sat 16/01 (in 3 days)"; the age only where it is known.
std::string noticeLine(const UpcomingDate& upcoming, const std::string& dayMonth, char separator);

// "Thu 24/12 Anna Smith (41)": a coming date at a glance, the age only where it is known; a
// control character in the name is shown as a blank, so that the line stays one line.
std::string glanceLine(const UpcomingDate& upcoming, const std::string& dayMonth, char separator);

// The heading of the days-ahead notice of the days firstDay to lastDay after today, ending in a
// carriage return: "Tomorrow:" for tomorrow alone, "Coming up in the next 7 days:" from tomorrow
// on, "Coming up in 7 days:" for one later day, "Coming up in 2 to 7 days:" otherwise.
std::string noticeHeading(int firstDay, int lastDay);

// The days-ahead notice: its heading, then one line per coming date; lines broken by carriage
// returns as the message boxes show them.
std::string noticeMessage(const std::vector<UpcomingDate>& upcoming, int firstDay, int lastDay,
                          const std::string& dayMonth, char separator);
