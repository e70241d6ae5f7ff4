#pragma once

#include <QList>

class QWidget;

// Releasing Tab or Alt can leave the focus and accelerator marks of push buttons and check boxes
// stale on newer systems; this asks each such control the window holds to repaint. Returns the
// controls asked, in the window's order; none without a window, on older systems or for other
// keys.
QList<QWidget*> RepaintButtonControls(QWidget* form, int virtualKey);
