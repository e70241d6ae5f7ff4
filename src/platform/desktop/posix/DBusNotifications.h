#pragma once

#include <QDBusMessage>
#include <QVariantList>
#include <optional>

#include "platform/desktop/DesktopNotifications.h"

// Notifications through the freedesktop.org notification service on the session bus.
class DBusNotifications : public DesktopNotifications {
public:
    std::optional<NotificationId> show(const DesktopNotification& notification,
                                       NotificationId replaced) override;
    void withdraw(NotificationId id) override;

private:
    // The service's reply to a call of method; nothing when it took the call but did not answer
    // in time. Such a service is not called again in this run: every later alert would wait for
    // it as long, so they go to the message box at once.
    std::optional<QDBusMessage> call(const char* method, const QVariantList& arguments);

    bool m_unanswered = false;
};
