#pragma once

#include "platform/desktop/DesktopNotifications.h"

// Notifications through the freedesktop.org notification service on the session bus.
class DBusNotifications : public DesktopNotifications {
public:
    bool show(const DesktopNotification& notification) override;
};
