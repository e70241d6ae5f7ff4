#include "app/WindowVisibility.h"

#include <QAction>
#include <QWidget>

#include "platform/desktop/SystemTray.h"

WindowVisibility::WindowVisibility(QWidget& window, QAction& showItem, SystemTray& tray)
    : m_window(window), m_showItem(showItem), m_tray(tray) {}

void WindowVisibility::applyStartMinimized(bool minimized) {
    if (!minimized) {
        m_showItem.setText(HideCaption);
        return;
    }
    m_startedMinimized = true;
    m_window.show();
    minimizeApplication();
}

void WindowVisibility::toggle() {
    if (m_showItem.text() == QLatin1String(ShowCaption)) {
        restoreApplication();
        m_showItem.setText(HideCaption);
    } else {
        minimizeApplication();
        m_showItem.setText(ShowCaption);
    }
}

void WindowVisibility::minimize() {
    minimizeApplication();
    m_showItem.setText(ShowCaption);
}

// The window manager has iconified the window; behind a tray icon it is withdrawn as well, which
// takes its entry off the taskbar. That waits until the state change has been dealt with.
void WindowVisibility::systemMinimized() {
    if (m_tray.isAvailable()) {
        QMetaObject::invokeMethod(
            &m_window,
            [this] {
                if (m_window.isMinimized()) {
                    m_window.hide();
                }
            },
            Qt::QueuedConnection);
    }
    m_showItem.setText(ShowCaption);
}

// Changing a window's flags hides it: it is shown again at the same place.
void WindowVisibility::setStayOnTop(bool onTop) {
    if (m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    const QPoint place = m_window.pos();
    const bool shown = m_window.isVisible();
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    m_window.move(place);
    if (shown) {
        m_window.show();
    }
}

void WindowVisibility::minimizeApplication() {
    if (m_tray.isAvailable()) {
        m_window.hide();
    } else {
        m_window.showMinimized();
    }
}

void WindowVisibility::restoreApplication() {
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}
