#include "views/main/logic/DayNotifications.h"

// A date text has no "|" (the date info separates its fields with it), so the last one in the
// key ends the name: no two reminders share a key unless both name and date text are equal,
// and then their notifications say the same.
NoticeKey reminderNoticeKey(std::string_view name, std::string_view dateText) {
    NoticeKey key = "reminder:";
    key += name;
    key += '|';
    key += dateText;
    return key;
}

NoticeKey daysAheadNoticeKey(int lastDay) {
    return "days ahead:" + std::to_string(lastDay);
}

bool DayNotifications::show(const NoticeKey& key, const CalendarDate& day,
                            const DesktopNotification& notification) {
    dayIs(day);
    m_day = day;
    const auto shown = m_shown.find(key);
    const std::optional<NotificationId> id =
        m_service.show(notification, shown != m_shown.end() ? shown->second : NewNotification);
    if (!id) {
        return false;
    }
    m_shown[key] = *id;
    return true;
}

void DayNotifications::dayIs(const CalendarDate& today) {
    if (m_day == today) {
        return;
    }
    for (const auto& [key, id] : m_shown) {
        m_service.withdraw(id);
    }
    m_shown.clear();
    m_day.reset();
}
