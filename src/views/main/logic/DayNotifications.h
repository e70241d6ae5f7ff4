#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dates/CalendarDate.h"
#include "platform/desktop/DesktopNotifications.h"

// What a notice is about. Shown again on the same day, a notice about the same thing takes the
// place of the earlier one.
using NoticeKey = std::string;

// The date-match alert of one reminder, known by its name and date text.
NoticeKey reminderNoticeKey(std::string_view name, std::string_view dateText);
// The notice of the coming dates up to lastDay days ahead (one of several distances).
NoticeKey daysAheadNoticeKey(int lastDay);
// The notice of the dates missed while the program was not running.
inline const NoticeKey MissedDatesNoticeKey = "missed dates";

// The desktop notifications of the day, by what each is about: a reload replaces each one
// instead of adding a copy, and the next day withdraws them.
class DayNotifications {
public:
    explicit DayNotifications(DesktopNotifications& service) : m_service(service) {}

    // Shows notification about key on day, in place of the one about key shown earlier that
    // day. False when no notification service took it.
    bool show(const NoticeKey& key, const CalendarDate& day,
              const DesktopNotification& notification);
    // Withdraws every notification shown on a day other than today.
    void dayIs(const CalendarDate& today);

private:
    DesktopNotifications& m_service;
    std::optional<CalendarDate> m_day;
    std::map<NoticeKey, NotificationId> m_shown;
};
