#pragma once

#include <optional>

#include "dates/CalendarDate.h"

// The year stored for a date whose year is not known (a contact's birthday given as day and
// month only). A leap year, so 29 February keeps its day; a year nobody alive was born in, so it
// reads as a placeholder and sorts before every real year.
inline constexpr int UnknownYear = 1604;

// The day of date's day and month in year; 29 February falls on 28 February in other years.
CalendarDate dayInYear(const CalendarDate& date, int year);
// The first day on or after today that falls on date's day and month (as dayInYear places it).
CalendarDate nextOccurrence(const CalendarDate& date, const CalendarDate& today);
// The number of days from one day to another, negative when to comes first.
long daysBetween(const CalendarDate& from, const CalendarDate& to);
// The years an occurrence completes since date (the age on a birthday); nothing when date's year
// is unknown or the occurrence is not in a later year.
std::optional<int> yearsCompleted(const CalendarDate& date, const CalendarDate& occurrence);
