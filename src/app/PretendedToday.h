#pragma once

#include <optional>

#include "dates/CalendarDate.h"
#include "platform/Clock.h"

// The day that "--today" makes the terminal commands take for today: the process-wide clock
// while this lives, when a day was given; the system's clock again after. Its time of day is
// the system's.
class PretendedToday : private Clock {
public:
    explicit PretendedToday(const std::optional<CalendarDate>& day);
    ~PretendedToday() override;
    PretendedToday(const PretendedToday&) = delete;
    PretendedToday& operator=(const PretendedToday&) = delete;

private:
    CalendarDate today() const override;
    std::chrono::minutes timeOfDay() const override;

    CalendarDate m_day;
};
