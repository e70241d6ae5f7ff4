#pragma once

#include <string>
#include <vector>

#include "store/MissedDates.h"

// "Anna Smith, 14/12 (2 days ago, 41)", "Bob, 17/12 (yesterday)"; the age only where it is known.
std::string missedLine(const MissedDate& missed, const std::string& dayMonth, char separator);

// The missed-dates notice: a heading, then one line per date; lines broken by carriage returns
// as the message boxes show them.
std::string missedMessage(const std::vector<MissedDate>& missed, const std::string& dayMonth,
                          char separator);
