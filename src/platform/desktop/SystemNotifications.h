#pragma once

#include "platform/desktop/DesktopNotifications.h"

// The system's own notification service: the freedesktop.org service on the session bus, or none
// where the system has no such service (the alerts are then message boxes).
DesktopNotifications& systemNotifications();
