#pragma once

#include <QComboBox>

// The colour list: item i stands for text colour i; items draw as colour bars and the last one
// (the default colour) as the word "default", in the open list and in the closed box alike.
class ColourComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourComboBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws one item of the colour list into its rectangle.
void ComboBox3DrawItem(QPainter& painter, int index, const QRect& rect);
