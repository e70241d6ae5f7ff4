#pragma once

#include "dates/CalendarDate.h"

// How the grid marks a reminder: today's drawn bold, those coming within the first notice's
// distance italic.
enum class DateMark { None, Today, Coming };

// Today is the day the date-match alert matches (29 February only in leap years); a reminder is
// coming when its next day, as the days-ahead notice places it (29 February on 28 February in
// other years), lies from 1 to comingDays days ahead.
DateMark dateMark(const CalendarDate& date, const CalendarDate& today, int comingDays);
