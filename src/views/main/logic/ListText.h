#pragma once

#include <string>

class ReminderTable;

// The shown list as the clipboard gets it: every row of the table from the header on, in its
// shown order, as name, tab, date text; rows separated by lineEnd, none after the last.
std::string clipboardText(const ReminderTable& table, const std::string& lineEnd);

// The same rows as a text file, each ending with lineEnd; an empty table gives the header alone.
std::string listFileText(const ReminderTable& table, const std::string& lineEnd);
