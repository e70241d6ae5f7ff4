#include "platform/desktop/QtSystemTray.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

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
// restarted.
void QtSystemTray::addIcon(const QIcon& icon, const QString& tip,
                           std::function<void(TrayClick)> onClick) {
    m_icon = new QSystemTrayIcon(icon, QCoreApplication::instance());
    m_icon->setToolTip(tip);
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

void QtSystemTray::popUpAtPointer(QMenu& menu) {
    menu.popup(QCursor::pos());
}
