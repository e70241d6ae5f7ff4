#pragma once

#include <QStringList>

#include "app/Windows.h"
#include "views/main/TForm1.h"

// The names of the main window's data rows, in the order the grid shows them.
inline QStringList shownNames() {
    QStringList names;
    const ReminderTable& table = Form1->table();
    for (int row = 1; row < table.rowCount(); ++row) {
        names << QString::fromStdString(table.cell(ReminderTable::Name, row));
    }
    return names;
}
