/*
 * Looks up reminders by name, and by date when one is given, and returns their record numbers
 * rather than their rows.
 */
#include "store/NamedReminders.h"

#include "text/IntegerText.h"

std::vector<long> recordsNamed(const ReminderTable& table, const std::string& name,
                               const std::optional<CalendarDate>& day) {
    std::vector<long> records;
    // The one row of an empty table is no reminder.
    if (table.isEmpty()) {
        return records;
    }
    // Rows are read from 1, so row 0 is never compared.
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.name(row) != name) {
            continue;
        }
        if (day && parseIsoDate(table.cell(ReminderTable::FullDateKey, row)) != day) {
            continue;
        }
        records.push_back(strToInt(table.cell(ReminderTable::RecordNumber, row)));
    }
    return records;
}
