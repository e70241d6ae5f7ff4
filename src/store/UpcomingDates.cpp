#include "store/UpcomingDates.h"

#include <algorithm>
#include <array>

#include "store/Anniversary.h"
#include "store/StoredReminders.h"

namespace {

// The last day a date text, a terminal line or a calendar can hold: years have four digits.
constexpr CalendarDate LastDay{9999, 12, 31};

// The days from today to the next occurrence of every day and month, worked out once for a
// whole list: a reminder's next occurrence depends on its day and month alone.
class DaysAway {
public:
    explicit DaysAway(const CalendarDate& today) : m_today(today) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                m_days[index(month, day)] =
                    daysBetween(today, nextOccurrence({today.year, month, day}, today));
            }
        }
    }

    const CalendarDate& today() const { return m_today; }
    // The days until date's next occurrence; date is a real day.
    long until(const CalendarDate& date) const { return m_days[index(date.month, date.day)]; }

private:
    static std::size_t index(int month, int day) {
        return static_cast<std::size_t>((month - 1) * 31 + day - 1);
    }

    CalendarDate m_today;
    std::array<long, 12 * 31> m_days{};
};

// The coming date of a reminder when it falls from firstDay to lastDay days after today.
std::optional<UpcomingDate> comingDate(std::string_view name, const CalendarDate& date,
                                       std::string_view category, const DaysAway& daysAway,
                                       int firstDay, int lastDay) {
    const long days = daysAway.until(date);
    if (days < firstDay || days > lastDay) {
        return std::nullopt;
    }
    const CalendarDate occurrence = nextOccurrence(date, daysAway.today());
    if (occurrence > LastDay) {
        return std::nullopt;
    }
    return UpcomingDate{occurrence, days, std::string(name), yearsCompleted(date, occurrence),
                        std::string(category)};
}

// Soonest first; dates on the same day keep their order.
void sortSoonestFirst(std::vector<UpcomingDate>& upcoming) {
    std::stable_sort(
        upcoming.begin(), upcoming.end(),
        [](const UpcomingDate& a, const UpcomingDate& b) { return a.daysAway < b.daysAway; });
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
    std::vector<ReminderDate> reminders;
    forEachStoredReminder(dataDir, [&](const StoredReminder& reminder) {
        reminders.push_back(
            {std::string(reminder.name), reminder.date, std::string(reminder.category)});
    });
    return reminders;
}

std::vector<UpcomingDate> upcomingDatesInFile(const std::string& dataDir, const CalendarDate& today,
                                              int firstDay, int lastDay) {
    std::vector<UpcomingDate> upcoming;
    const DaysAway daysAway(today);
    forEachStoredReminder(dataDir, [&](const StoredReminder& reminder) {
        if (auto coming = comingDate(reminder.name, reminder.date, reminder.category, daysAway,
                                     firstDay, lastDay)) {
            upcoming.push_back(std::move(*coming));
        }
    });
    sortSoonestFirst(upcoming);
    return upcoming;
}

std::vector<UpcomingDate> upcomingDates(const std::vector<ReminderDate>& reminders,
                                        const CalendarDate& today, int firstDay, int lastDay) {
    std::vector<UpcomingDate> upcoming;
    const DaysAway daysAway(today);
    for (const ReminderDate& reminder : reminders) {
        if (auto coming = comingDate(reminder.name, reminder.date, reminder.category, daysAway,
                                     firstDay, lastDay)) {
            upcoming.push_back(std::move(*coming));
        }
    }
    sortSoonestFirst(upcoming);
    return upcoming;
}
