#pragma once

#include <string>

class ReminderFile;
class ReminderTable;

// Whether a shown reminder (row 1 on) has exactly this category. Rows the filter hides do not
// count.
bool categoryInUse(const ReminderTable& table, const std::string& category);

// Gives every shown reminder of the category the category "All": its record first, rewritten in
// place in the open file with the same name (its stored bytes), date text and colour index, then
// its cell. A failing or refused write ends the move with FileError; the rows before it stay
// moved, the failing row keeps its category.
void moveCategoryToAll(ReminderTable& table, ReminderFile& file, const std::string& category);
