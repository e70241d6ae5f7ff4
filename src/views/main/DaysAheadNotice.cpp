/*
 * Turns the day spans of the settings into notices, one for each span that holds a date, all
 * counted from the same today.
 */
#include "views/main/DaysAheadNotice.h"

#include "dates/ShortDateFormat.h"
#include "platform/Clock.h"
#include "settings/DaysAheadList.h"
#include "store/UpcomingDates.h"
#include "store/UpcomingText.h"
#include "views/main/AlertPresentation.h"

void showDaysAheadNotice(const ReminderTable& table, const SettingsFile& settings,
                         DayNotifications& notifications) {
    const std::vector<NoticeDays> notices = noticeDays(readDaysAhead(settings));
    if (notices.empty()) {
        return;
    }
    const std::vector<ReminderDate> reminders = reminderDatesOf(table);
    const CalendarDate today = currentClock().today();
    const ShortDateFormat& format = shortDateFormat();
    for (const NoticeDays& days : notices) {
        const auto upcoming = upcomingDates(reminders, today, days.first, days.last);
        if (!upcoming.empty()) {
            // The span's last day makes the key: with spans of 1 to 1 and 2 to 7, the days 1 and 7
            // tell the two notices apart, so that one does not replace the other.
            presentNotice(settings, notifications, daysAheadNoticeKey(days.last),
                          noticeMessage(upcoming, days.first, days.last,
                                        dayMonthPattern(format.format), format.separator));
        }
    }
}
