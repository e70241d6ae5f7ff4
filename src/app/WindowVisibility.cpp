#include "app/WindowVisibility.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "platform/desktop/SystemTray.h"

namespace {

// A caption of the show/hide item in the user's language.
QString caption(const char* source) {
    return QCoreApplication::translate("WindowVisibility", source);
}

}  // namespace

WindowVisibility::WindowVisibility(QWidget& window, QAction& showItem, SystemTray& tray)
    : m_window(window), m_showItem(showItem), m_tray(tray) {}

void WindowVisibility::applyStartMinimized(bool minimized) {
    if (!minimized) {
        m_showItem.setText(caption(HideCaption));
        return;
    }
    m_startedMinimized = true;
    m_window.show();
    minimizeApplication();
}

void WindowVisibility::toggle() {
    if (m_showItem.text() == caption(ShowCaption)) {
        bringBack();
    } else {
        minimize();
    }
}

void WindowVisibility::minimize() {
    minimizeApplication();
    m_showItem.setText(caption(ShowCaption));
}

void WindowVisibility::bringBack() {
    restoreApplication();
    m_showItem.setText(caption(HideCaption));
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
    m_showItem.setText(caption(ShowCaption));
}

// Setting a widget's window flags would hide the window and make the system window anew, which
// loses its place in the stacking and the dialogs that belong to it. The flag is changed on the
// system window in place instead; a window not made yet takes it when it is.
void WindowVisibility::setStayOnTop(bool onTop) {
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    m_window.overrideWindowFlags(flags);
    if (QWindow* handle = m_window.windowHandle()) {
        handle->setFlags(flags);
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
