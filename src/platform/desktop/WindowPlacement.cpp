/*
 * Moves a window by its frame's corner, adding framedWindow's left and top margins while its own
 * are null: with margins 4 and 30, (100, 100) becomes (104, 130).
 */
#include "platform/desktop/WindowPlacement.h"

#include <QWidget>
#include <QWindow>

namespace {

QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

void moveFrameTo(QWidget& window, QPoint position, const QWidget& framedWindow) {
    const bool framed = !frameMarginsOf(window).isNull();
    const QMargins expected = framed ? QMargins() : frameMarginsOf(framedWindow);
    window.move(position + QPoint(expected.left(), expected.top()));
}
