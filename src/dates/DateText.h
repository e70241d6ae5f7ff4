#pragma once

#include <string>
#include <string_view>

#include "dates/CalendarDate.h"
#include "dates/ShortDateFormat.h"

// Reads a date text: numbers separated by the separator, in the order in which the format gives
// day, month and year; blanks before and after each number are allowed; a missing year is the
// current year; a year of one or two digits falls in the hundred years that start fifty years
// before currentYear. Throws ConversionError("'%s' is not a valid date") otherwise.
CalendarDate parseDate(std::string_view text, const ShortDateFormat& format, int currentYear);
// The same without the error: false for a text that is not a valid date, which leaves date
// unspecified. Allocates nothing. (The date is written in place: a load reads one for every
// reminder, and an optional date handed back is copied through memory in pieces that stall.)
bool readDate(std::string_view text, const ShortDateFormat& format, int currentYear,
              CalendarDate& date);

// Writes a date with a pattern such as "dd/MM/yyyy", "yyyy-mm-dd", "mm-dd", "dd" or "dd-mm";
// a "/" in the pattern is written as the separator.
std::string formatDate(const CalendarDate& date, const std::string& pattern, char separator);

// The same with the process-wide short date format and the current clock's year.
CalendarDate strToDate(const std::string& text);
std::string dateToStr(const CalendarDate& date);
std::string formatDate(const CalendarDate& date, const std::string& pattern);
