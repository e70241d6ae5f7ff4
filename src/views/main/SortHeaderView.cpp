/*
 * Paints the header cells of the grid, with captions from the model and an arrow chosen from the
 * shared sort state. The state is held by reference and read at each paint, so a change to it
 * shows with the next repaint.
 */
#include "views/main/SortHeaderView.h"

#include <QPainter>

#include "store/ReminderTable.h"
#include "views/main/ArrowPictures.h"
#include "views/main/ReminderGridModel.h"

namespace {

constexpr int NameArrowOffset = 43;
constexpr int DateArrowOffset = 4;
const QColor GridLine(128, 128, 128);

// Where the arrow goes in a header cell, or nothing for this cell.
std::optional<int> arrowOffset(int column, int sortColumn) {
    if (column == ReminderTable::Name && sortColumn == 0) {
        return NameArrowOffset;
    }
    // Each sort column above 0 marks the date header, whichever key it is: with SortColumn 2 the
    // arrow goes 4 pixels from the left of DateText.
    if (column == ReminderTable::DateText && sortColumn > 0) {
        return DateArrowOffset;
    }
    return std::nullopt;
}

}  // namespace

SortHeaderView::SortHeaderView(const SortState& state, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_state(state) {}

void SortHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(GridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::ButtonText));
    const QString caption = model()->headerData(logicalIndex, Qt::Horizontal).toString();
    painter->drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption);
    // The cast is unchecked, so this header works only on a ReminderGridModel. The section number
    // must be mapped back to a table column, because hidden columns shift it.
    const auto* grid = static_cast<const ReminderGridModel*>(model());
    const auto offset = arrowOffset(grid->tableColumn(logicalIndex), m_state.SortColumn);
    if (offset && (m_state.Tag == 0 || m_state.Tag == 1)) {
        const QImage arrow = m_state.Tag == 0 ? downArrowPicture() : upArrowPicture();
        // The clip keeps the arrow inside a cell narrower than its offset; restore() then removes
        // it for the next section.
        painter->setClipRect(rect);
        painter->drawImage(rect.left() + *offset, rect.top(), arrow);
    }
    painter->restore();
}
