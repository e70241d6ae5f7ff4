#pragma once

#include <QtGlobal>

class QAction;
class QWidget;
class SystemTray;

// Every way the main window is put away and brought back. Where the desktop has a notification
// area the window hides behind the tray icon and leaves no taskbar entry; where it has none,
// hiding would leave the program unreachable, so putting the window away iconifies it and the
// taskbar leads back to it. The show/hide item's caption is the one record of whether the window
// is meant to be shown: "&Show" while it is put away, "&Hide" while it is shown.
class WindowVisibility {
public:
    WindowVisibility(QWidget& window, QAction& showItem, SystemTray& tray);

    // The start-minimised preference at start-up: shows the window and puts it away at once,
    // or leaves it for the message loop to show.
    void applyStartMinimized(bool minimized);
    bool startedMinimized() const { return m_startedMinimized; }
    // The show/hide item's command, decided by its caption alone.
    void toggle();
    // The minimise command.
    void minimize();
    // Shows the window, no longer iconified, in front, as the show/hide item's "&Show" does.
    void bringBack();
    // After the window manager minimised the window (its title bar, keyboard or taskbar).
    void systemMinimized();
    // Keeps the window above all others or not, where it is, as shown as it was and with its
    // dialogs still above it.
    void setStayOnTop(bool onTop);

private:
    void minimizeApplication();
    void restoreApplication();

    QWidget& m_window;
    QAction& m_showItem;
    SystemTray& m_tray;
    bool m_startedMinimized = false;
};

// The show/hide item's two captions.
inline constexpr const char* ShowCaption = QT_TRANSLATE_NOOP("WindowVisibility", "&Show");
inline constexpr const char* HideCaption = QT_TRANSLATE_NOOP("WindowVisibility", "&Hide");
