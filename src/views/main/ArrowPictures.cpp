/*
 * Draws the two header triangles pixel by pixel from small tables of rows, each picture built on
 * first use and then shared by later calls.
 */
#include "views/main/ArrowPictures.h"

#include <initializer_list>

namespace {

constexpr int PictureSize = 13;
const QRgb DarkGrey = qRgb(127, 127, 127);
const QRgb White = qRgb(255, 255, 255);

// One row of a picture: its y, then the runs of dark grey and white pixels (first x, last x).
struct PictureRow {
    int y;
    int darkFrom, darkTo;
    int whiteFrom, whiteTo;
};

QImage pictureOf(std::initializer_list<PictureRow> rows) {
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so those that no run touches need this fill.
    image.fill(Qt::transparent);
    for (const PictureRow& row : rows) {
        for (int x = row.darkFrom; x <= row.darkTo; ++x) {
            image.setPixel(x, row.y, DarkGrey);
        }
        for (int x = row.whiteFrom; x <= row.whiteTo; ++x) {
            image.setPixel(x, row.y, White);
        }
    }
    return image;
}

// As a last x it makes a run empty: from 0 to -1 the loop never starts.
constexpr int None = -1;

}  // namespace

QImage downArrowPicture() {
    // Row 5 is dark from x 1 to 10 and white at 11; the edges then close in to one white pixel at
    // x 6, y 10.
    static const QImage picture = pictureOf({
        {5, 1, 10, 11, 11},
        {6, 2, 2, 10, 10},
        {7, 3, 3, 9, 9},
        {8, 4, 4, 8, 8},
        {9, 5, 5, 7, 7},
        {10, 0, None, 6, 6},
    });
    return picture;
}

QImage upArrowPicture() {
    static const QImage picture = pictureOf({
        {5, 5, 5, 0, None},
        {6, 4, 4, 6, 6},
        {7, 3, 3, 7, 7},
        {8, 2, 2, 8, 8},
        {9, 1, 1, 2, 9},
    });
    return picture;
}
