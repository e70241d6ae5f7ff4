#include "platform/desktop/StatusNotifierHost.h"

// The Windows notification area is the system's own; there is no D-Bus host to hand a menu to.
bool statusNotifierHostPresent() {
    return false;
}
