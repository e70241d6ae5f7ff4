#include "app/TrayIcon.h"

#include <QMenu>
#include <QWidget>

#include "platform/desktop/ProgramIcon.h"

TrayIcon::TrayIcon(QWidget& window, QMenu& menu, SystemTray& tray)
    : m_window(window), m_menu(menu), m_tray(tray) {}

void TrayIcon::add() {
    m_tray.addIcon(programWindowIcon(), QString::fromLatin1(TrayTip), m_menu,
                   [this](TrayClick click) { clicked(click); });
}

void TrayIcon::remove() {
    m_tray.deleteIcon();
}

// Double clicks and the middle button do nothing, although the menu draws "&Show" as its default.
void TrayIcon::clicked(TrayClick click) {
    if (click != TrayClick::LeftPress && click != TrayClick::RightPress) {
        return;
    }
    if (m_window.isVisible() && !m_window.isMinimized()) {
        m_window.activateWindow();
    }
    m_tray.popUpAtPointer(m_menu);
}
