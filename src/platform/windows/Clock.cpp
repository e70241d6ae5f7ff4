/*
 * Reads the local date and time through one shared object without state. Each call takes its own
 * reading, so a date and a time fetched around midnight may belong to different days.
 */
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

    std::chrono::minutes timeOfDay() const override {
        SYSTEMTIME local{};
        ::GetLocalTime(&local);
        return std::chrono::hours(local.wHour) + std::chrono::minutes(local.wMinute);
    }
};

}  // namespace

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}
