/*
 * Serves as the process-wide clock with a fixed date; its end resets the clock even when no day
 * was given.
 */
#include "app/PretendedToday.h"

PretendedToday::PretendedToday(const std::optional<CalendarDate>& day)
    : m_day(day.value_or(CalendarDate{})) {
    if (day) {
        installClock(this);
    }
}

PretendedToday::~PretendedToday() {
    installClock(nullptr);
}

CalendarDate PretendedToday::today() const {
    return m_day;
}

std::chrono::minutes PretendedToday::timeOfDay() const {
    return systemClock().timeOfDay();
}
