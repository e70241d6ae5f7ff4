#pragma once

#include <string>

// What a desktop notification says. Plain text; a line feed breaks the body.
struct DesktopNotification {
    std::string summary;
    std::string body;
};

// The desktop's notification service. Tests install a scripted one that records what was shown.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    // Shows the notification with the program's icon, to stay until the user closes it. False
    // when no notification service took it.
    virtual bool show(const DesktopNotification& notification) = 0;
};
