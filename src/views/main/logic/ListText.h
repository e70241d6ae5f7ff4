#pragma once

#include <string>

class ReminderTable;

// The shown list as the clipboard gets it: every row of the table from the header on, in its
// shown order, as name, tab, date text; rows separated by a carriage return alone, none after the
// last.
std::string clipboardText(const ReminderTable& table);

// The same rows as a text file, each ending with a line feed; an empty table gives the header
// alone.
std::string listFileText(const ReminderTable& table);
