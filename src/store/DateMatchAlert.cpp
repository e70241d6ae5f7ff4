#include "store/DateMatchAlert.h"

#include "dates/DateText.h"

bool isDateToday(const std::string& dateText, const CalendarDate& today) {
    return isSameDayAndMonth(strToDate(dateText), today);
}

// Only day and month take part, so a reminder alerts on its day every year.
bool isSameDayAndMonth(const CalendarDate& date, const CalendarDate& today) {
    return date.day == today.day && date.month == today.month;
}

std::string alertMessage(const std::string& alarmText, const std::string& name) {
    return alarmText + "\r\r" + name;
}

std::string alertNotificationBody(const std::string& alarmText, const std::string& name,
                                  std::optional<int> age) {
    std::string body = alarmText + '\n' + name;
    if (age) {
        body += ", " + std::to_string(*age);
    }
    return body;
}
