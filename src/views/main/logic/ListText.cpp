/*
 * Writes the table out as tab-separated lines, one per row, with row 0 as the header. The
 * clipboard and file forms share rowText and differ in line ends and in how they treat an empty
 * table.
 */
#include "views/main/logic/ListText.h"

#include "store/ReminderTable.h"

namespace {

std::string rowText(const ReminderTable& table, int row) {
    return table.cell(ReminderTable::Name, row) + '\t' + table.cell(ReminderTable::DateText, row);
}

}  // namespace

std::string clipboardText(const ReminderTable& table, const std::string& lineEnd) {
    std::string text;
    for (int row = 0; row < table.rowCount(); ++row) {
        text += rowText(table, row);
        // Three rows get two line ends.
        if (row != table.rowCount() - 1) {
            text += lineEnd;
        }
    }
    return text;
}

std::string listFileText(const ReminderTable& table, const std::string& lineEnd) {
    std::string text;
    // An empty table's one blank row is no reminder and is left out.
    const int rows = table.isEmpty() ? 1 : table.rowCount();
    for (int row = 0; row < rows; ++row) {
        text += rowText(table, row) + lineEnd;
    }
    return text;
}
