#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a desktop notification says. Plain text; a line feed breaks the body.
struct DesktopNotification {
    std::string summary;
    std::string body;
};

// The number the notification service gave a notification it shows.
using NotificationId = std::uint32_t;
// No notification: show() makes a new one.
inline constexpr NotificationId NewNotification = 0;

// The desktop's notification service. Tests install a scripted one that records what was shown.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    // Shows the notification with the program's icon, to stay until the user closes it, in
    // place of the one numbered replaced when that is still shown. Its number; nothing when no
    // notification service took it.
    virtual std::optional<NotificationId> show(const DesktopNotification& notification,
                                               NotificationId replaced) = 0;
    // Takes the notification off the screen and out of the desktop's list; nothing when the user
    // closed it already.
    virtual void withdraw(NotificationId id) = 0;
};
