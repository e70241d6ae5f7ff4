#pragma once

#include <QPoint>

class QWidget;

// Moves a top-level window so that the top-left corner of its outer frame is at position (screen
// coordinates). Before a window's first showing the desktop has not framed it yet, and a move
// then places its client area at the position, so that the frame comes out higher and further
// left; the frame of framedWindow, a window of the same desktop already shown, stands in for the
// one the window is about to get.
void moveFrameTo(QWidget& window, QPoint position, const QWidget& framedWindow);
