#include "views/main/ReminderGridModel.h"

#include "views/main/GridColumnNames.h"

ReminderGridModel::ReminderGridModel(const ReminderTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {}

int ReminderGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rowCount() - 1;
}

int ReminderGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ReminderTable::ColumnCount;
}

QVariant ReminderGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return QString::fromStdString(m_table.cell(index.column(), index.row() + 1));
}

QVariant ReminderGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal) {
        return gridColumnName(section);
    }
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    return QString::fromStdString(m_table.cell(section, 0));
}

Qt::ItemFlags ReminderGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ReminderGridModel::refresh() {
    beginResetModel();
    endResetModel();
}
