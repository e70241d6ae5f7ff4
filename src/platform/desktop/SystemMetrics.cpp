/*
 * Reads the measures from the widget's own style and screen at each call, keeping nothing; only
 * the border is a constant.
 */
#include "platform/desktop/SystemMetrics.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace systemMetrics {

int borderHeight() {
    return 1;
}

int scrollBarWidth(const QWidget& widget) {
    return widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget);
}

int captionHeight(const QWidget& widget) {
    return widget.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &widget);
}

int screenHeight(const QWidget& widget) {
    // The whole screen, including the parts that panels cover.
    return widget.screen()->geometry().height();
}

int screenWidth(const QWidget& widget) {
    return widget.screen()->geometry().width();
}

}  // namespace systemMetrics
