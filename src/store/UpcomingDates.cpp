#include "store/UpcomingDates.h"

#include <algorithm>

#include "platform/FileKind.h"
#include "store/Anniversary.h"
#include "store/ReminderLoader.h"

namespace {

// The last day a date text, a terminal line or a calendar can hold: years have four digits.
constexpr CalendarDate LastDay{9999, 12, 31};

// A damaged record may hold NUL bytes within a field's length: what is printed or exported ends
// at the first of them, so that none reaches a terminal or a calendar file.
std::string upToFirstNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::vector<ReminderDate> reminderDatesOf(const ReminderTable& table) {
    std::vector<ReminderDate> reminders;
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto date = parseIsoDate(table.cell(ReminderTable::FullDateKey, row));
        if (date) {
            reminders.push_back({table.cell(ReminderTable::Name, row), *date,
                                 table.cell(ReminderTable::Category, row)});
        }
    }
    return reminders;
}

std::vector<ReminderDate> readReminderDates(const std::string& dataDir) {
    if (!somethingIsAt(dataDir + ReminderFileName)) {
        return {};
    }
    ReminderFile file;
    ReminderTable table;
    loadReminders(file, dataDir, AllCategories, table, LoadHooks{});
    file.close();
    std::vector<ReminderDate> reminders = reminderDatesOf(table);
    for (ReminderDate& reminder : reminders) {
        reminder.name = upToFirstNul(reminder.name);
        reminder.category = upToFirstNul(reminder.category);
    }
    return reminders;
}

std::vector<UpcomingDate> upcomingDates(const std::vector<ReminderDate>& reminders,
                                        const CalendarDate& today, int firstDay, int lastDay) {
    std::vector<UpcomingDate> upcoming;
    for (const ReminderDate& reminder : reminders) {
        const CalendarDate occurrence = nextOccurrence(reminder.date, today);
        const long days = daysBetween(today, occurrence);
        if (days >= firstDay && days <= lastDay && occurrence <= LastDay) {
            upcoming.push_back({occurrence, days, reminder.name,
                                yearsCompleted(reminder.date, occurrence), reminder.category});
        }
    }
    std::stable_sort(
        upcoming.begin(), upcoming.end(),
        [](const UpcomingDate& a, const UpcomingDate& b) { return a.daysAway < b.daysAway; });
    return upcoming;
}
