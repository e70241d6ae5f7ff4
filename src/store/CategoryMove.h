#pragma once

#include <functional>
#include <string>

class ReminderFile;
class ReminderTable;

// Whether a shown reminder (row 1 on) has exactly this category. Rows the filter hides do not
// count.
bool categoryInUse(const ReminderTable& table, const std::string& category);

// Gives every shown reminder of the category the category "All" (same name as stored, date text
// and colour index) in one crash-safe rewrite of the reminder file through "Tervalo.BAK", then
// runs afterwards (the removal of the category from the settings). A kill leaves the file with
// all of its old records or all of the new ones, and afterwards has not begun before the new ones
// are in place. When the rewrite or afterwards fails, the reminder file is put back as it was and
// the error passed on, so a failure (a full disk) leaves both files as they were. Refused before
// anything changes when the file may not be written or is no longer the one loaded, or when a
// record of the category no longer holds what its row shows (as requireRowStillStored). On success
// the file is open again on the new records, whose numbers are those of the old ones, and the rows
// show "All".
void moveCategoryToAll(ReminderTable& table, ReminderFile& file, const std::string& category,
                       const std::function<void()>& afterwards);
