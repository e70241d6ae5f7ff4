#pragma once

#include <QStyledItemDelegate>

#include "store/ReminderTable.h"

// Paints the grid's data cells: each reminder in its own text colour, selected rows on a light
// grey band, a line between rows. An empty table keeps the plain look with the system highlight.
class ReminderCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ReminderCellDelegate(const ReminderTable& table, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const ReminderTable& m_table;
};

// A row's text colour from its colour index; the window-text colour when the index does not
// name a palette entry or names the default entry.
QColor reminderTextColour(const std::string& colourIndex, const QColor& windowText);
