#include "platform/desktop/SystemNotifications.h"

namespace {

// Windows has no freedesktop.org notification service: every alert stays a message box.
class NoNotifications : public DesktopNotifications {
public:
    bool show(const DesktopNotification&) override { return false; }
};

}  // namespace

DesktopNotifications& systemNotifications() {
    static NoNotifications notifications;
    return notifications;
}
