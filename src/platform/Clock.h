#pragma once

#include <chrono>

#include "dates/CalendarDate.h"

// Today's local date and the time of day. The program asks the process-wide clock; tests install
// a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    // The current local date.
    virtual CalendarDate today() const = 0;
    // The local time of day, in whole minutes since midnight.
    virtual std::chrono::minutes timeOfDay() const = 0;
};

// The process-wide clock: the system's local date unless a test installed another.
const Clock& currentClock();
// Installs a clock (nullptr returns to the system clock); the caller keeps it alive.
void installClock(const Clock* clock);
// The system's own clock, one implementation per system.
const Clock& systemClock();
