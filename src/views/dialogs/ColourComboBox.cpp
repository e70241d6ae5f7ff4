/*
 * Paints the rows of the open list and the field of the closed box through one routine,
 * ComboBox3DrawItem, so that both look alike. ColourItemDelegate lets the base class paint a row's
 * background and selection with the text removed, then draws the bar or the word over it;
 * paintEvent does the same after the frame. The row number alone picks the colour from
 * textPalette(), so the order of the items must match the palette.
 */
#include "views/dialogs/ColourComboBox.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "platform/desktop/ColourValue.h"
#include "platform/desktop/ElidingComboBox.h"
#include "store/TextPalette.h"

namespace {

class ColourItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        ComboBox3DrawItem(*painter, index.row(), option.rect);
    }

protected:
    // The items' texts (the colour values) are never shown: the base paints only the item's
    // background, selection and focus.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }

    // The height is fixed at 12 pixels a row; the width of 0 leaves the rows without a say in the
    // list's width.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, 12};
    }
};

}  // namespace

void ComboBox3DrawItem(QPainter& painter, int index, const QRect& rect) {
    // A combo box with nothing selected has the index -1, which leaves its field empty here
    // instead of reading outside the palette.
    if (index < 0 || index >= PaletteSize) {
        return;
    }
    if (index > DefaultColourIndex - 1) {
        painter.drawText(
            rect, Qt::AlignLeft | Qt::AlignTop,
            fittedText(painter.fontMetrics(), ColourComboBox::tr(DefaultColourText), rect.width()));
        return;
    }
    // One pixel stays free at the left, top and right, so a row 12 pixels high gets a bar of 11
    // and neighbouring bars do not touch.
    painter.fillRect(rect.adjusted(1, 1, -1, 0),
                     colourOfValue(textPalette()[static_cast<std::size_t>(index)]));
}

ColourComboBox::ColourComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new ColourItemDelegate(this));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

// The items' own texts (colour values) are never shown and do not count.
QSize ColourComboBox::sizeHint() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize shown(
        fontMetrics().horizontalAdvance(ColourComboBox::tr(DefaultColourText).trimmed()),
        fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, shown, this);
}

QSize ColourComboBox::minimumSizeHint() const {
    return sizeHint();
}

void ColourComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    // This draws the frame and arrow only; the label is a separate style element, left out because
    // ComboBox3DrawItem fills the field.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    ComboBox3DrawItem(painter, currentIndex(), field);
}
