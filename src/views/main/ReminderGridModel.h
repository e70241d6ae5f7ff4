#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "store/ReminderTable.h"

// Shows the reminder table in the grid: the table's header row as the grid's header, its data
// rows as the grid's rows, and of its columns those shown. A column hidden (a sort key, the
// colour, the record number) is no column of the grid at all, so that no screen reader reads it.
// The table stays the working model; after changing it, call refresh.
class ReminderGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReminderGridModel(const ReminderTable& table, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the grid that the table changed (rows, cells or header).
    void refresh();

    // Shows or hides a table column; the other columns keep their places and widths.
    void setColumnShown(int tableColumn, bool shown);
    // The table column of a grid column, and the grid column of a table column (-1 when hidden).
    int tableColumn(int column) const;
    int gridColumn(int tableColumn) const;

private:
    const ReminderTable& m_table;
    std::vector<int> m_shown;  // the table columns shown, in order
};
