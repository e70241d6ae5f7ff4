// Sorting the grid: header clicks, the sort menu items and the sort itself.
#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include "platform/KeyCollator.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/RowSort.h"

namespace {

// Built on the first call and shared by later ones, so a list that never needs sorting never pays
// for it.
const KeyCollator& keyCollator() {
    static const KeyCollator collator;
    return collator;
}

int toggledDirection(int tag) {
    return tag == 1 ? 0 : 1;
}

// The key column a sort menu caption stands for, if any.
std::optional<int> sortColumnOfCaption(const QString& caption) {
    // Captions match in translated form, with or without the mnemonic ampersand, so the menu's
    // texts and these must share translations.
    if (caption == TForm1::tr("Year") || caption == TForm1::tr("&Year")) {
        return ReminderTable::FullDateKey;
    }
    if (caption == TForm1::tr("Month") || caption == TForm1::tr("&Month")) {
        return ReminderTable::MonthDayKey;
    }
    if (caption == TForm1::tr("Day") || caption == TForm1::tr("&Day")) {
        return ReminderTable::DayKey;
    }
    return std::nullopt;
}

}  // namespace

// Row 0 is the header, so a count above 2 means at least two reminders. The selection then returns
// to the first data row, whichever reminder was selected before.
void TForm1::SortGrid(int column, bool ascending) {
    // One row has no order to find: the locale's collation is not even loaded for it.
    if (m_table.rowCount() > 2) {
        ::SortGrid(m_table, column, ascending, keyCollator());
    }
    StringGrid1->refresh();
    StringGrid1->setCurrentTableRow(1);
}

void TForm1::StringGrid1MouseDown(Qt::MouseButton button, int column, int row) {
    Sorting.ClickedColumn = column;
    Sorting.ClickedRow = row;
    if (row != 0 || button != Qt::LeftButton) {
        return;
    }
    if (column == ReminderTable::Name) {
        Sorting.SortColumn = ReminderTable::Name;
    }
    // The date column is sorted by the key last chosen in the menu, not by its displayed text.
    // ClickedColumn is replaced too, because the release handler sorts by it.
    if (column == ReminderTable::DateText) {
        Sorting.SortColumn = Sorting.MenuSortColumn;
        Sorting.ClickedColumn = Sorting.MenuSortColumn;
    }
    StringGrid1->viewport()->update();
    StringGrid1->horizontalHeader()->viewport()->update();
}

void TForm1::StringGrid1MouseUp(Qt::MouseButton button, QPoint globalPosition) {
    // The sort uses the cell recorded at the press, and must run before the flag flips: Tag 1
    // sorts ascending and leaves 0, so the next header click sorts descending and leaves 1.
    if (Sorting.ClickedRow == 0) {
        SortGrid(Sorting.ClickedColumn, Sorting.Tag != 0);
        Sorting.SortColumn = Sorting.ClickedColumn;
        Sorting.Tag = toggledDirection(Sorting.Tag);
    }
    if (button == Qt::RightButton) {
        // The popup opens with its right edge at the pointer.
        PopupMenu_sort->popup(globalPosition - QPoint(PopupMenu_sort->sizeHint().width(), 0));
    }
}

void TForm1::Year1Click(QAction* sender) {
    if (const auto column = sortColumnOfCaption(sender->text())) {
        Sorting.SortColumn = *column;
    }
    for (QMenu* submenu : {Sortby1, Sort1}) {
        if (submenu->actions().contains(sender)) {
            submenu->setDefaultAction(sender);
        }
    }
    // Remembered so that later clicks on the date header sort by this same key.
    Sorting.MenuSortColumn = Sorting.SortColumn;
    SortGrid(Sorting.SortColumn, Sorting.Tag != 0);
    Sorting.Tag = toggledDirection(Sorting.Tag);
}

void TForm1::SortAsHeaderClick(int column) {
    // Row 0 stands for the header. The empty point is never used, since only the right button
    // opens the popup.
    StringGrid1MouseDown(Qt::LeftButton, column, 0);
    StringGrid1MouseUp(Qt::LeftButton, QPoint());
}
