/*
 * Maps the reminder table to a Qt model by leaving out the header row and the hidden columns.
 * m_shown lists the table columns on display in ascending order, and its positions are the grid's
 * column numbers; reads, captions and column lookups all go through it. Nothing is cached from the
 * table, so refresh only has to announce a change.
 */
#include "views/main/ReminderGridModel.h"

#include <algorithm>
#include <iterator>

#include "views/main/GridColumnNames.h"

ReminderGridModel::ReminderGridModel(const ReminderTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {
    for (int column = 0; column < ReminderTable::ColumnCount; ++column) {
        m_shown.push_back(column);
    }
}

int ReminderGridModel::rowCount(const QModelIndex& parent) const {
    // Table row 0 is the header, hence one row less. A valid parent has no children, as the model
    // is flat.
    return parent.isValid() ? 0 : m_table.rowCount() - 1;
}

int ReminderGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant ReminderGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return QString::fromStdString(m_table.cell(tableColumn(index.column()), index.row() + 1));
}

QVariant ReminderGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::AccessibleTextRole) {
        return gridColumnName(tableColumn(section));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(m_table.cell(tableColumn(section), 0));
}

Qt::ItemFlags ReminderGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ReminderGridModel::refresh() {
    // The reset also makes views drop their current index and selection, which
    // ReminderGrid::refresh restores.
    beginResetModel();
    endResetModel();
}

void ReminderGridModel::setColumnShown(int tableColumn, bool shown) {
    // The binary search relies on m_shown staying sorted, and inserting at the place found keeps
    // it so. Showing 3 in {0, 1, 4} finds position 2 and gives {0, 1, 3, 4}; a column already in
    // the wanted state changes nothing.
    const auto place = std::lower_bound(m_shown.begin(), m_shown.end(), tableColumn);
    const int column = static_cast<int>(std::distance(m_shown.begin(), place));
    const bool isShown = place != m_shown.end() && *place == tableColumn;
    if (shown && !isShown) {
        beginInsertColumns({}, column, column);
        m_shown.insert(place, tableColumn);
        endInsertColumns();
    } else if (!shown && isShown) {
        beginRemoveColumns({}, column, column);
        m_shown.erase(place);
        endRemoveColumns();
    }
}

int ReminderGridModel::tableColumn(int column) const {
    return column >= 0 && column < columnCount() ? m_shown[static_cast<std::size_t>(column)] : -1;
}

int ReminderGridModel::gridColumn(int tableColumn) const {
    const auto place = std::lower_bound(m_shown.begin(), m_shown.end(), tableColumn);
    return place != m_shown.end() && *place == tableColumn
               ? static_cast<int>(std::distance(m_shown.begin(), place))
               : -1;
}
