#include "views/main/MissedDatesNotice.h"

#include "dates/ShortDateFormat.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/MissedDates.h"
#include "store/MissedText.h"
#include "store/UpcomingText.h"
#include "views/main/AlertPresentation.h"

namespace {

// Whether today could be noted. A day that cannot be noted is not named either, or every later
// load would name the same days again.
bool noteToday(SettingsFile& settings, const std::string& today) {
    try {
        settings.WriteString(settings::Preferences, settings::LastDayChecked, today);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void showMissedDatesNotice(const std::string& dataDir, SettingsFile& settings,
                           DayNotifications& notifications) {
    const CalendarDate today = currentClock().today();
    const std::string todayText = isoDateText(today);
    const std::string noted =
        settings.ReadString(settings::Preferences, settings::LastDayChecked, "");
    if (noted == todayText || !noteToday(settings, todayText)) {
        return;
    }
    const auto lastChecked = parseIsoDate(noted);
    if (!lastChecked) {
        return;
    }
    const int daysBack = settings.ReadInteger(settings::Preferences, settings::MissedDaysBack,
                                              settings::DefaultMissedDaysBack);
    const auto span = missedSpan(*lastChecked, today, daysBack);
    if (!span) {
        return;
    }
    // The whole list, whatever the load's filter: the days were missed for every reminder.
    const auto missed = missedDates(readReminderDates(dataDir), *span, today);
    if (missed.empty()) {
        return;
    }
    const ShortDateFormat& format = shortDateFormat();
    const std::string message =
        missedMessage(missed, dayMonthPattern(format.format), format.separator);
    presentNotice(settings, notifications, MissedDatesNoticeKey, message);
}
