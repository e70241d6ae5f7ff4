#pragma once

class QWidget;

// The desktop's measures that the main window's layout rules need.
namespace systemMetrics {

// The thin border of a window (1 pixel).
int borderHeight();
// The width of a vertical scroll bar.
int scrollBarWidth(const QWidget& widget);
// The height of a window's caption bar.
int captionHeight(const QWidget& widget);
// The height of the screen the widget is on.
int screenHeight(const QWidget& widget);
// The screen's width.
int screenWidth(const QWidget& widget);

}  // namespace systemMetrics
