#include "store/DateMatchAlert.h"

#include "platform/DateText.h"

namespace {

// Only day and month take part, so a reminder alerts on its day every year.
constexpr const char* DayMonthPattern = "dd-mm";

}  // namespace

bool isDateToday(const std::string& dateText, const CalendarDate& today) {
    return formatDate(strToDate(dateText), DayMonthPattern) == formatDate(today, DayMonthPattern);
}

std::string alertMessage(const std::string& alarmText, const std::string& name) {
    return alarmText + "\r\r" + name;
}
