#pragma once

class DayNotifications;
class ReminderTable;
class SettingsFile;

// After a load's alerts for today: one message box (or desktop notification) naming the shown
// reminders of the next "AlertDaysAhead" days (tomorrow on), soonest first; a reload's
// notification replaces the earlier one. Nothing when the setting is 0 or no date falls in those
// days.
void showDaysAheadNotice(const ReminderTable& table, const SettingsFile& settings,
                         DayNotifications& notifications);
