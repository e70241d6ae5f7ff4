#pragma once

#include <QStyledItemDelegate>

#include "dates/CalendarDate.h"
#include "store/ReminderTable.h"

// Which reminders the grid marks: today's and those coming within comingDays days; none while
// the marking is off.
struct DateMarking {
    bool on = false;
    CalendarDate today;
    int comingDays = 0;
};

// Paints the grid's data cells: each reminder in its own text colour, today's in bold and the
// coming ones in italic, selected rows on a light grey band, a line between rows. An empty table
// keeps the plain look with the system highlight.
class ReminderCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ReminderCellDelegate(const ReminderTable& table, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    void setMarking(const DateMarking& marking) { m_marking = marking; }
    // The font of a table row's cells: the grid's font, bold or italic where the row is marked.
    QFont rowFont(const QFont& font, int row) const;

private:
    const ReminderTable& m_table;
    DateMarking m_marking;
};

// A row's text colour from its colour index; the window-text colour when the index does not
// name a palette entry or names the default entry.
QColor reminderTextColour(const std::string& colourIndex, const QColor& windowText);
