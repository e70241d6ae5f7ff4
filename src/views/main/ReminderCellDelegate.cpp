#include "views/main/ReminderCellDelegate.h"

#include <QPainter>
#include <algorithm>

#include "platform/desktop/ColourValue.h"
#include "store/TextPalette.h"
#include "text/IntegerText.h"
#include "views/main/ReminderGridModel.h"

namespace {

const QColor SelectionBand(230, 230, 230);
const QColor GridLine(192, 192, 192);

// The text starts topOffset pixels below the cell's top, but never so low that the tails of
// g, j, p, q and y would reach the line under the row.
void drawCellText(QPainter& painter, const QRect& cell, int topOffset, const QString& text,
                  const QColor& colour) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int baseline =
        std::min(cell.top() + topOffset + metrics.ascent(), cell.bottom() - metrics.descent());
    painter.setPen(colour);
    painter.drawText(QPoint(cell.left() + 2, baseline), text);
}

}  // namespace

QColor reminderTextColour(const std::string& colourIndex, const QColor& windowText) {
    const auto index = tryStrToInt(colourIndex);
    if (!index || *index < 0 || *index >= PaletteSize || *index == DefaultColourIndex) {
        return windowText;
    }
    return colourOfValue(textPalette()[static_cast<std::size_t>(*index)]);
}

ReminderCellDelegate::ReminderCellDelegate(const ReminderTable& table, QObject* parent)
    : QStyledItemDelegate(parent), m_table(table) {}

void ReminderCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const int row = index.row() + 1;
    if (row >= m_table.rowCount()) {
        return;
    }
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto* model = static_cast<const ReminderGridModel*>(index.model());
    const QString text =
        QString::fromStdString(m_table.cell(model->tableColumn(index.column()), row));
    const QPalette& palette = option.palette;

    painter->save();
    painter->setClipRect(cell);
    painter->setFont(option.font);
    painter->fillRect(cell, selected ? palette.highlight() : palette.base());
    QColor textColour =
        selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    int textTop = 2;
    if (!m_table.isEmpty()) {
        const std::string colourIndex = trimmed(m_table.cell(ReminderTable::ColourIndex, row));
        if (!colourIndex.empty()) {
            textColour = reminderTextColour(colourIndex, palette.color(QPalette::WindowText));
            textTop = 1;
        }
        if (selected) {
            painter->fillRect(cell, SelectionBand);
            textTop = 1;
        }
    }
    drawCellText(*painter, cell, textTop, text, textColour);
    painter->setPen(GridLine);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}
