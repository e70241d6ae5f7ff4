#include "views/main/DaysAheadNotice.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/ShortDateFormat.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/UpcomingDates.h"
#include "store/UpcomingText.h"

void showDaysAheadNotice(const ReminderTable& table, const SettingsFile& settings) {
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
    messageBoxes().show(
        {MessageKind::Information,
         noticeMessage(upcoming, days, dayMonthPattern(format.format), format.separator),
         {MessageButton::Ok},
         {}});
}
