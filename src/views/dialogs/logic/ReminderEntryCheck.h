#pragma once

#include <optional>
#include <string>

#include "dates/CalendarDate.h"
#include "dates/ShortDateFormat.h"

// What keeps a reminder as typed from being stored. The add/edit dialog and the "--add" command
// check alike.
enum class EntryProblem {
    None,
    NoData,       // a blank name (nothing but blanks and control characters), or no date text
    NameTooLong,  // more bytes than a record's name field holds: it would be cut
    InvalidDate,  // a date text that names no day
};

struct ReminderEntry {
    std::string name;
    std::string dateText;
    // The name is the one stored in the list, unchanged: it is written back with its stored
    // bytes, so its length in UTF-8 is not held against it.
    bool nameAsStored = false;
};

struct EntryCheck {
    EntryProblem problem = EntryProblem::None;
    // The day the date text names; set when there is no problem.
    CalendarDate date;
};

// The first problem of an entry, in the order the dialog reports them; a date text without a
// year falls in currentYear.
EntryCheck checkReminderEntry(const ReminderEntry& entry, const ShortDateFormat& format,
                              int currentYear);

// The day a date text names in a format, a missing year being currentYear; nothing when it names
// none.
std::optional<CalendarDate> entryDate(const std::string& dateText, const ShortDateFormat& format,
                                      int currentYear);
