#include "store/CategoryMove.h"

#include "platform/IntegerText.h"
#include "store/DateInfo.h"
#include "store/ReminderLoader.h"
#include "store/ReminderTable.h"

namespace {

// The rows that hold reminders: none in an empty table, whose one row is blank.
int reminderRows(const ReminderTable& table) {
    return table.isEmpty() ? 1 : table.rowCount();
}

}  // namespace

bool categoryInUse(const ReminderTable& table, const std::string& category) {
    for (int row = 1; row < reminderRows(table); ++row) {
        if (table.cell(ReminderTable::Category, row) == category) {
            return true;
        }
    }
    return false;
}

void moveCategoryToAll(ReminderTable& table, ReminderFile& file, const std::string& category) {
    for (int row = 1; row < reminderRows(table); ++row) {
        if (table.cell(ReminderTable::Category, row) != category) {
            continue;
        }
        const std::string dateInfo =
            joinDateInfo(table.cell(ReminderTable::DateText, row),
                         table.cell(ReminderTable::ColourIndex, row), AllCategories);
        // The name as stored: a name the row shows converted from older bytes keeps them.
        rewriteReminder(file, strToInt(table.cell(ReminderTable::RecordNumber, row)),
                        table.cell(ReminderTable::Name, row), dateInfo);
        table.setCell(ReminderTable::Category, row, AllCategories);
    }
}
