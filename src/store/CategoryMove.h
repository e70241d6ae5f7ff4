#pragma once

#include <string>

class ReminderFile;
class ReminderTable;

// Whether a shown reminder (row 1 on) has exactly this category. Rows the filter hides do not
// count.
bool categoryInUse(const ReminderTable& table, const std::string& category);

// Gives every shown reminder of the category the category "All": its cell first, then its record,
// rewritten in place in the open file with the same name, date text and colour index. A failing
// write ends the move with FileError; the rows before it stay moved.
void moveCategoryToAll(ReminderTable& table, ReminderFile& file, const std::string& category);
