#include "views/main/DaysAheadNotice.h"

#include <algorithm>

#include "dates/ShortDateFormat.h"
#include "platform/Clock.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/UpcomingDates.h"
#include "store/UpcomingText.h"
#include "views/main/AlertPresentation.h"

void showDaysAheadNotice(const ReminderTable& table, const SettingsFile& settings,
                         DayNotifications& notifications) {
    const int days =
        std::clamp(settings.ReadInteger(settings::Preferences, settings::AlertDaysAhead, 0), 0,
                   settings::MaximumDaysAhead);
    if (days == 0) {
        return;
    }
    const auto upcoming = upcomingDates(reminderDatesOf(table), currentClock().today(), 1, days);
    if (upcoming.empty()) {
        return;
    }
    const ShortDateFormat& format = shortDateFormat();
    const std::string message =
        noticeMessage(upcoming, days, dayMonthPattern(format.format), format.separator);
    presentNotice(settings, notifications, DaysAheadNoticeKey, message);
}
