#pragma once

#include <string>

// The short date format and the date separator used by every conversion between a date and its
// text. "d"/"dd" day, "M"/"MM" (or "m"/"mm") month, "yy"/"yyyy" year; "/" stands for the
// separator; any other character is written as it stands.
struct ShortDateFormat {
    std::string format = "dd/MM/yyyy";
    char separator = '/';
};

// The process-wide short date format; taken from the user's locale at start and rewritten once
// by the add/edit dialog.
ShortDateFormat& shortDateFormat();

// The separator of a format: its first character that is not a format letter ('/' if none).
char separatorOf(const std::string& format);
