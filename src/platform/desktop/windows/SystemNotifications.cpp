#include "platform/desktop/SystemNotifications.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include "platform/desktop/ProgramIcon.h"

namespace {

// How long a balloon stays on the Windows versions that still honour it; Windows 10 and later
// show a notification for as long as the user's settings say.
constexpr int BalloonMilliseconds = 30000;

// The program's tray icon, which the application object owns; none while the program shows no
// icon.
QSystemTrayIcon* shownTrayIcon() {
    for (QSystemTrayIcon* icon : QCoreApplication::instance()->findChildren<QSystemTrayIcon*>()) {
        if (icon->isVisible()) {
            return icon;
        }
    }
    return nullptr;
}

// Windows shows a tray icon's message as a notification (a toast, attributed through the
// program's AppUserModelID to its Start-menu shortcut; a balloon on older versions). Without a
// shown tray icon there is nothing to show it from, and the alert stays a message box. The icon
// has one message at a time, which a new one replaces, so every message has the same number; a
// toast that went on to the notification centre stays there until the user clears it, as Qt
// offers no way to take it back.
class TrayNotifications : public DesktopNotifications {
public:
    std::optional<NotificationId> show(const DesktopNotification& notification,
                                       NotificationId) override {
        QSystemTrayIcon* icon = shownTrayIcon();
        if (icon == nullptr || !QSystemTrayIcon::supportsMessages()) {
            return std::nullopt;
        }
        icon->showMessage(QString::fromUtf8(notification.summary),
                          QString::fromUtf8(notification.body), programIcon(), BalloonMilliseconds);
        return TrayMessage;
    }
    void withdraw(NotificationId) override {}

private:
    static constexpr NotificationId TrayMessage = 1;
};

}  // namespace

DesktopNotifications& systemNotifications() {
    static TrayNotifications notifications;
    return notifications;
}
