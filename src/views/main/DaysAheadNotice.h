#pragma once

class DayNotifications;
class ReminderTable;
class SettingsFile;

// After a load's alerts for today: for each distance of "AlertDaysAhead" ("7, 1"), nearest
// first, one message box (or desktop notification) naming the shown reminders of its days
// (tomorrow, then the 2nd to the 7th day), soonest first; a reload's notification replaces the
// earlier one. Nothing for a distance whose days hold no date, nor when the setting is 0.
void showDaysAheadNotice(const ReminderTable& table, const SettingsFile& settings,
                         DayNotifications& notifications);
