#include "platform/Clock.h"

#include <windows.h>

namespace {

class SystemClock : public Clock {
public:
    CalendarDate today() const override {
        SYSTEMTIME local{};
        ::GetLocalTime(&local);
        return CalendarDate{local.wYear, local.wMonth, local.wDay};
    }
};

const Clock* installedClock = nullptr;

}  // namespace

const Clock& currentClock() {
    static const SystemClock systemClock;
    return installedClock != nullptr ? *installedClock : systemClock;
}

void installClock(const Clock* clock) {
    installedClock = clock;
}
