#pragma once

#include <string>

class DayNotifications;
class SettingsFile;

// At a load that runs the alerts: notes today as the last day checked and, when days went by
// unchecked since the one noted before, names the reminders of the list that fell on them (up to
// "MissedDaysBack" days back) in one message box or desktop notification. Nothing on a first
// start, when no day was noted yet. A reload's notification replaces the earlier one.
void showMissedDatesNotice(const std::string& dataDir, SettingsFile& settings,
                           DayNotifications& notifications);
