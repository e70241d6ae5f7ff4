#pragma once

#include <string>

#include "dates/ShortDateFormat.h"

// How the locale's own date forms become the program's short date format.

// Whether a format writes the month or the weekday as a name ("MMM", "ddd"), which a typed
// date of numbers could not match.
bool namesMonthOrWeekday(const std::string& format);

// A C library date form such as "%d.%m.%Y" as a short date format ("dd.MM.yyyy"). Conversions
// other than day, month and year are left out with the text that joins them to the rest;
// letters of the joining text are quoted so that they are written as they stand.
std::string formatFromStrftime(const std::string& form);

// The format with a one- or two-letter year widened to "yyyy".
std::string withFourDigitYear(const std::string& format);

// The short date format rewritten to exactly two "M" and two "d": surplus letters leave from
// the front of the run, a single letter is doubled, a missing one is put in front.
std::string normalizeShortDateFormat(std::string format);

// The short date format for a locale's numeric format: year widened, separator taken from it.
ShortDateFormat shortDateFormatFor(const std::string& format);
