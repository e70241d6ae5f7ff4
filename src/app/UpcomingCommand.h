#pragma once

#include <optional>
#include <string>
#include <vector>

// Prints the coming dates of the reminder file from today to days ahead, soonest first, one a
// line, reading its dates in the date format already set; returns 0 when a line was printed, 1
// when none. An old text list is converted first (see convertListBeforeTerminalCommand). Throws as
// the load does, before it prints anything.
int printUpcoming(int days);

// Runs a command line that is the "--upcoming" command when an earlier run has pinned the date
// format: then it needs neither the toolkit nor the translations. For any other command line,
// without a pinned format and on any error it prints nothing and returns nothing: the whole
// program then runs the command line and reports the error in the user's language.
std::optional<int> runUpcomingAlone(const std::vector<std::string>& arguments);
