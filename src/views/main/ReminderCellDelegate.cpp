/*
 * Paints the cells of the reminder list straight from the ReminderTable, without the style's own
 * item drawing. paint() takes the text from the table, the font from rowFont() and the colour from
 * the palette or reminderTextColour(), then draws in layers: background, selection band, text,
 * grid line. Later layers cover earlier ones, so their order counts.
 */
#include "views/main/ReminderCellDelegate.h"

#include <QPainter>
#include <algorithm>

#include "platform/desktop/ColourValue.h"
#include "store/TextPalette.h"
#include "text/IntegerText.h"
#include "views/main/ReminderGridModel.h"
#include "views/main/logic/DateMark.h"

namespace {

const QColor SelectionBand(230, 230, 230);
const QColor GridLine(192, 192, 192);

// The text starts topOffset pixels below the cell's top, but never so low that the tails of
// g, j, p, q and y would reach the line under the row.
void drawCellText(QPainter& painter, const QRect& cell, int topOffset, const QString& text,
                  const QColor& colour) {
    const QFontMetrics metrics = painter.fontMetrics();
    // In a cell with top 0 and bottom 15, offset 2, ascent 12 and descent 4, the limit 11 wins
    // over 14 and the text moves up.
    const int baseline =
        std::min(cell.top() + topOffset + metrics.ascent(), cell.bottom() - metrics.descent());
    painter.setPen(colour);
    painter.drawText(QPoint(cell.left() + 2, baseline), text);
}

}  // namespace

QColor reminderTextColour(const std::string& colourIndex, const QColor& windowText) {
    const auto index = tryStrToInt(colourIndex);
    // The range is checked before the value is cast to an array index; a text that is no number
    // falls back to windowText as well.
    if (!index || *index < 0 || *index >= PaletteSize || *index == DefaultColourIndex) {
        return windowText;
    }
    return colourOfValue(textPalette()[static_cast<std::size_t>(*index)]);
}

ReminderCellDelegate::ReminderCellDelegate(const ReminderTable& table, QObject* parent)
    : QStyledItemDelegate(parent), m_table(table) {}

QFont ReminderCellDelegate::rowFont(const QFont& font, int row) const {
    if (!m_marking.on || m_table.isEmpty()) {
        return font;
    }
    // The mark depends on the row's full date key; a row whose key does not parse as an ISO date
    // keeps the plain font.
    const auto date = parseIsoDate(m_table.cell(ReminderTable::FullDateKey, row));
    if (!date) {
        return font;
    }
    QFont marked = font;
    switch (dateMark(*date, m_marking.today, m_marking.comingDays)) {
        case DateMark::Today:
            marked.setBold(true);
            break;
        case DateMark::Coming:
            marked.setItalic(true);
            break;
        case DateMark::None:
            break;
    }
    return marked;
}

void ReminderCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The view's row 0 shows the table's row 1.
    const int row = index.row() + 1;
    if (row >= m_table.rowCount()) {
        return;
    }
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The cast is unchecked: the view must use a ReminderGridModel directly, with no proxy model
    // between.
    const auto* model = static_cast<const ReminderGridModel*>(index.model());
    const QString text =
        QString::fromStdString(m_table.cell(model->tableColumn(index.column()), row));
    const QPalette& palette = option.palette;

    // The view goes on using this painter, so the clip, font and pen set below are put back by
    // restore() at the end.
    painter->save();
    painter->setClipRect(cell);
    painter->setFont(rowFont(option.font, row));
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
            // Covers the palette's highlight painted above, so it has to come before the text.
            painter->fillRect(cell, SelectionBand);
            textTop = 1;
        }
    }
    drawCellText(*painter, cell, textTop, text, textColour);
    painter->setPen(GridLine);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}
