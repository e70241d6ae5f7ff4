/*
 * Shows the program in the notification area through SystemTray. The tip text is kept here, so
 * coming dates set before add appear with the icon. Presses come back through a callback holding
 * this object, which must outlive its use.
 */
#include "app/TrayIcon.h"

#include <QMenu>
#include <QWidget>

#include "platform/desktop/ProgramIcon.h"
#include "store/ComingDatesTip.h"

TrayIcon::TrayIcon(QWidget& window, QMenu& menu, SystemTray& tray)
    : m_window(window), m_menu(menu), m_tray(tray), m_tip(QString::fromLatin1(TrayTip)) {}

void TrayIcon::add() {
    m_tray.addIcon(programWindowIcon(), m_tip, m_menu, [this](TrayClick click) { clicked(click); });
}

void TrayIcon::showComingDates(const std::vector<std::string>& lines) {
    m_tip = QString::fromStdString(limitedTip(TrayTip, lines, TrayTipLimit));
    m_tray.setTip(m_tip);
}

void TrayIcon::remove() {
    m_tray.deleteIcon();
}

// Double clicks and the middle button do nothing, although the menu draws "&Show" as its default.
void TrayIcon::clicked(TrayClick click) {
    if (click != TrayClick::LeftPress && click != TrayClick::RightPress) {
        return;
    }
    // A hidden or minimized window stays so; only the menu opens.
    if (m_window.isVisible() && !m_window.isMinimized()) {
        m_window.activateWindow();
    }
    m_tray.popUpAtPointer(m_menu);
}
