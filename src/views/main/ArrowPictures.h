#pragma once

#include <QImage>

// The two 13 by 13 embossed triangles of the sorted column's header, on a transparent
// background: down after an ascending sort, up after a descending one.
QImage downArrowPicture();
QImage upArrowPicture();
