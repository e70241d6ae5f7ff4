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

}  // namespace

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}
