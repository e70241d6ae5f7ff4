/*
 * Maps a column number of ReminderTable to a translated name; a column's position in the view has
 * to be turned into that number first.
 */
#include "views/main/GridColumnNames.h"

#include <QCoreApplication>

#include "store/ReminderTable.h"

QString gridColumnName(int column) {
    switch (column) {
        case ReminderTable::Name:
            // The text is a literal inside the translate call so that Qt's lupdate can collect it,
            // and it is looked up at each call, so it follows the translator installed by then.
            return QCoreApplication::translate("GridColumnNames", "Name");
        case ReminderTable::DateText:
            return QCoreApplication::translate("GridColumnNames", "Date");
        case ReminderTable::MonthDayKey:
            return QCoreApplication::translate("GridColumnNames", "Month and day (sort key)");
        case ReminderTable::FullDateKey:
            return QCoreApplication::translate("GridColumnNames", "Full date (sort key)");
        case ReminderTable::DayKey:
            return QCoreApplication::translate("GridColumnNames", "Day (sort key)");
        case ReminderTable::ColourIndex:
            return QCoreApplication::translate("GridColumnNames", "Colour number");
        case ReminderTable::Category:
            return QCoreApplication::translate("GridColumnNames", "Category");
        case ReminderTable::RecordNumber:
            return QCoreApplication::translate("GridColumnNames", "Record number");
        default:
            // A null QString for a number that has no case above.
            return {};
    }
}
