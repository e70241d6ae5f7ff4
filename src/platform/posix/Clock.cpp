#include "platform/Clock.h"

#include <ctime>

namespace {

class SystemClock : public Clock {
public:
    CalendarDate today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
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
