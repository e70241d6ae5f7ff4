/*
 * Reads the system time as local date and time of day, afresh at each call, so two calls around
 * midnight can fall on different days.
 */
#include "platform/Clock.h"

#include <ctime>

namespace {

class SystemClock : public Clock {
public:
    CalendarDate today() const override {
        const std::tm local = now();
        // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become January 2024.
        return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }

    std::chrono::minutes timeOfDay() const override {
        const std::tm local = now();
        return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min);
    }

private:
    static std::tm now() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    }
};

}  // namespace

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}
