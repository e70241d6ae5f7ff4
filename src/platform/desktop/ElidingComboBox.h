#pragma once

#include <QComboBox>
#include <QFontMetrics>

// A drop-down list whose closed box shows its text cut with "…" when the text is wider than the
// box, rather than cut through a letter.
class ElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// text as it fits into width: whole when its visible part (trailing blanks do not show) fits,
// else cut at the end with "…".
QString fittedText(const QFontMetrics& metrics, const QString& text, int width);
