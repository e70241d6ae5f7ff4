#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsFile.h"

// The distances at which a load names the coming dates, stored under "AlertDaysAhead" as a list
// such as "7, 1"; an older single number ("3") is a list of one.

// The days after today that one notice names, first to last.
struct NoticeDays {
    int first = 1;
    int last = 1;

    friend bool operator==(const NoticeDays&, const NoticeDays&) = default;
};

// The distances of a stored text, farthest first, each once. An entry above MaximumDaysAhead
// counts as the maximum; one of 0 or below, or one that is no integer, counts as none.
std::vector<int> parseDaysAhead(std::string_view text);
// "7, 1"; "0" for no distance.
std::string daysAheadText(const std::vector<int>& days);
// The days each notice names, nearest first: a distance names the days after the next nearer
// one, so "7, 1" names tomorrow in one notice and the 2nd to the 7th day in another, and no date
// comes twice.
std::vector<NoticeDays> noticeDays(const std::vector<int>& days);

// The stored distances; none when the key is missing.
std::vector<int> readDaysAhead(const SettingsFile& settings);
void writeDaysAhead(SettingsFile& settings, const std::vector<int>& days);
