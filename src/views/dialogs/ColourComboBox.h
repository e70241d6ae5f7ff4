#pragma once

#include <QComboBox>

// The colour list: item i stands for text colour i; items draw as colour bars and the last one
// (the default colour) as the word "default", in the open list and in the closed box alike.
class ColourComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourComboBox(QWidget* parent);

    // Wide enough to show the widest item as it is drawn: the word of the default colour.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The text drawn for the default colour; its trailing blanks do not show.
inline constexpr const char* DefaultColourText = QT_TRANSLATE_NOOP("ColourComboBox", "default   ");

// Draws one item of the colour list into its rectangle.
void ComboBox3DrawItem(QPainter& painter, int index, const QRect& rect);
