#include "platform/desktop/QtSystemTray.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "platform/desktop/StatusNotifierHost.h"

namespace {

TrayClick clickOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return TrayClick::LeftPress;
        case QSystemTrayIcon::Context:
            return TrayClick::RightPress;
        case QSystemTrayIcon::DoubleClick:
            return TrayClick::DoubleClick;
        case QSystemTrayIcon::MiddleClick:
            return TrayClick::MiddlePress;
        default:
            return TrayClick::Other;
    }
}

}  // namespace

bool QtSystemTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Qt keeps the icon and shows it whenever a notification area comes up, also after one was
// restarted. A StatusNotifierItem host opens the menu itself on a right press, from the D-Bus
// menu Qt exports for it; the X11 tray leaves every press to the program, which must not get a
// second menu from Qt.
void QtSystemTray::addIcon(const QIcon& icon, const QString& tip, QMenu& menu,
                           std::function<void(TrayClick)> onClick) {
    m_icon = new QSystemTrayIcon(icon, QCoreApplication::instance());
    m_icon->setToolTip(tip);
    if (statusNotifierHostPresent()) {
        m_icon->setContextMenu(&menu);
    }
    QObject::connect(m_icon, &QSystemTrayIcon::activated,
                     [onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason reason) {
                         onClick(clickOf(reason));
                     });
    m_icon->show();
}

// The icon may be deleted by a command of its own menu, while its click is still being handled.
void QtSystemTray::deleteIcon() {
    if (m_icon) {
        m_icon->hide();
        m_icon->deleteLater();
        m_icon = nullptr;
    }
}

void QtSystemTray::setTip(const QString& tip) {
    if (m_icon) {
        m_icon->setToolTip(tip);
    }
}

void QtSystemTray::popUpAtPointer(QMenu& menu) {
    menu.popup(QCursor::pos());
}
