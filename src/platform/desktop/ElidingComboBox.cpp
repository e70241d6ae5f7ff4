/*
 * Paints the closed box in two steps, first the frame and arrow, then a label shortened to the
 * edit field that the style reports. Only the style option's copy of the text is cut, so the combo
 * box keeps its full item text.
 */
#include "platform/desktop/ElidingComboBox.h"

#include <QStylePainter>

QString fittedText(const QFontMetrics& metrics, const QString& text, int width) {
    qsizetype visibleLength = text.size();
    // The text "Mono  " is measured as "Mono" and returned with its blanks when those four letters
    // fit. Text of blanks alone stops at length 0.
    while (visibleLength > 0 && text.at(visibleLength - 1) == QLatin1Char(' ')) {
        --visibleLength;
    }
    const QString visible = text.left(visibleLength);
    if (metrics.horizontalAdvance(visible) <= width) {
        return text;
    }
    return metrics.elidedText(visible, Qt::ElideRight, width);
}

void ElidingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn one pixel in from each side of the field.
    option.currentText = fittedText(fontMetrics(), option.currentText, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
