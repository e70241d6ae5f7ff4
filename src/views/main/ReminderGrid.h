#pragma once

#include <QTableView>

#include "store/ReminderTable.h"
#include "views/main/SortState.h"

class ReminderCellDelegate;
class ReminderGridModel;
struct DateMarking;

// The main window's grid: the reminder table below a fixed header row, whole rows selected,
// 14-pixel rows, no editing. Reports every mouse-down with the cell under the pointer (row 0 is
// the header; -1, -1 on no cell) and every mouse-up.
class ReminderGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int NoCell = -1;

    ReminderGrid(ReminderTable& table, const SortState& sorting, QWidget* parent);

    // Redisplays the table after it changed.
    void refresh();
    // Marks today's and coming reminders as asked, and redraws.
    void setDateMarking(const DateMarking& marking);
    const ReminderCellDelegate& cellDelegate() const { return *m_delegate; }
    // The current (selected) table row, 1 and up.
    int currentTableRow() const;
    void setCurrentTableRow(int row);
    // The number of data rows that fit whole into the grid's visible area.
    int fullyVisibleDataRows() const;
    // Sets a table column's width; -1 hides it.
    void setTableColumnWidth(int column, int width);
    int tableColumnWidth(int column) const;
    // The grid's column that shows a table column; -1 when it is hidden.
    int gridColumn(int tableColumn) const;

signals:
    void mouseDown(Qt::MouseButton button, int column, int row);
    void mouseUp(Qt::MouseButton button, QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Takes the moving keys alone: arrows, Page Up and Down, Home and End, with Shift for a
    // range. Every other key (letters, Ctrl+A, Ctrl+C, Space) goes on to the window.
    void keyPressEvent(QKeyEvent* event) override;
    // Home and End go to the first and the last row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    ReminderTable& m_table;
    ReminderGridModel* m_model;
    ReminderCellDelegate* m_delegate;
};
