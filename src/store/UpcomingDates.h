#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/ReminderTable.h"

// A reminder as the coming-dates list and the calendar export see it.
struct ReminderDate {
    std::string name;
    CalendarDate date;
    std::string category;
};

// One coming occurrence of a reminder.
struct UpcomingDate {
    CalendarDate occurrence;
    long daysAway = 0;
    std::string name;
    // The age (years completed) the day brings; nothing where the year is unknown.
    std::optional<int> age;
    std::string category;
};

// The reminders of the table's data rows, in row order (the empty row of an empty table left out).
std::vector<ReminderDate> reminderDatesOf(const ReminderTable& table);

// Every reminder of dataDir + "Tervalo.DAT" in file order, its name and category cut at a NUL
// byte; none when the file is missing, which is not created. Throws as the load does.
std::vector<ReminderDate> readReminderDates(const std::string& dataDir);

// The coming dates of the reminders of dataDir + "Tervalo.DAT" as upcomingDates gives them for
// readReminderDates, read one record at a time: only the coming dates are held, so memory grows
// with them and not with the list. Throws as the load does, before any date is given.
std::vector<UpcomingDate> upcomingDatesInFile(const std::string& dataDir, const CalendarDate& today,
                                              int firstDay, int lastDay);

// The reminders whose next occurrence lies from firstDay to lastDay days after today and no later
// than 31/12/9999, soonest first; reminders on the same day keep their order.
std::vector<UpcomingDate> upcomingDates(const std::vector<ReminderDate>& reminders,
                                        const CalendarDate& today, int firstDay, int lastDay);
