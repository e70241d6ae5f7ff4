#pragma once

#include <string>
#include <vector>

#include "platform/desktop/SystemTray.h"

class QMenu;
class QWidget;

// The program's icon in the notification area: its tip with the coming dates, and its menu on a
// left or right press.
class TrayIcon {
public:
    TrayIcon(QWidget& window, QMenu& menu, SystemTray& tray);

    void add();
    void remove();
    // The tip names the coming dates, one line each, below the program's name, as many as the
    // tip of a Windows icon holds.
    void showComingDates(const std::vector<std::string>& lines);

private:
    void clicked(TrayClick click);
    QWidget& m_window;
    QMenu& m_menu;
    SystemTray& m_tray;
    QString m_tip;
};

// The tip's first line, shown while the pointer rests on the icon.
inline constexpr const char* TrayTip = " Tervalo ";
