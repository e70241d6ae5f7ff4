#pragma once

#include "platform/desktop/SystemTray.h"

class QMenu;
class QWidget;

// The program's icon in the notification area: its tip, and its menu on a left or right press.
class TrayIcon {
public:
    TrayIcon(QWidget& window, QMenu& menu, SystemTray& tray);

    void add();
    void remove();

private:
    void clicked(TrayClick click);

    QWidget& m_window;
    QMenu& m_menu;
    SystemTray& m_tray;
};

// The tip shown while the pointer rests on the icon.
inline constexpr const char* TrayTip = " Tervalo ";
