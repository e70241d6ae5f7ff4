#pragma once

#include <optional>
#include <string>

#include "dates/CalendarDate.h"

// Whether a reminder's date text falls on today's day and month, whatever its year.
bool isDateToday(const std::string& dateText, const CalendarDate& today);
// Whether two dates share day and month, whatever their years.
bool isSameDayAndMonth(const CalendarDate& date, const CalendarDate& today);

// The alert message: the alarm text, two carriage returns, the name.
std::string alertMessage(const std::string& alarmText, const std::string& name);

// The alert as a desktop notification's body: the alarm text, a line feed, the name and, where
// the stored year allows, the age the day completes ("Anna Smith, 57").
std::string alertNotificationBody(const std::string& alarmText, const std::string& name,
                                  std::optional<int> age);
