#pragma once

#include <QAbstractTableModel>

#include "store/ReminderTable.h"

// Shows the reminder table in the grid: the table's header row as the grid's header, its data
// rows as the grid's rows. The table stays the working model; after changing it, call refresh.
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

private:
    const ReminderTable& m_table;
};
