/*
 * Keeps one process-wide clock as a borrowed pointer; null selects the system's clock.
 */
#include "platform/Clock.h"

namespace {

const Clock* installedClock = nullptr;

}  // namespace

const Clock& currentClock() {
    return installedClock != nullptr ? *installedClock : systemClock();
}

void installClock(const Clock* clock) {
    installedClock = clock;
}
