#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "dates/CalendarDate.h"

class Clock;

// Reloads the list when the day it was loaded on is over, from the chosen time of day on: at
// that time, and after a resume from suspend or a change of the clock, which the regular look at
// the date notices. One reload answers one change of day, however many looks see it. What shows
// today's date is told at the change of day itself, whether the list is reloaded then or not.
class DayChangeWatcher : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the user wants the reload now (the option, read when a reload is due).
        std::function<bool()> wanted;
        // The time of day from which a new day's reload is due; midnight reloads at once.
        std::function<std::chrono::minutes()> remindAt;
        // The reload itself; it reports its date through loaded().
        std::function<void()> reload;
        // Each look's date, whether or not a reload follows: what belongs to a past day can go.
        std::function<void(const CalendarDate& today)> looked;
        // The date changed and no reload came with it.
        std::function<void()> newDay;
    };

    DayChangeWatcher(const Clock& clock, Hooks hooks,
                     std::chrono::milliseconds lookInterval = DefaultLookInterval);

    // A load saw today's date: no reload is due until the date changes again.
    void loaded();
    // Looks at the date and the time now; reloads when the day changed since the last load and
    // the time to remind has come. A reload waits while a modal window or a menu is open, as the
    // user is in the middle of something.
    void look();

    // Longest time between two looks: a suspended machine's timers stop, so a resume is
    // noticed within this much.
    static constexpr std::chrono::milliseconds DefaultLookInterval{30'000};

private:
    bool reloadIsDue(const CalendarDate& today) const;
    void scheduleNextLook();

    const Clock& m_clock;
    Hooks m_hooks;
    std::chrono::milliseconds m_lookInterval;
    std::optional<CalendarDate> m_loadedOn;
    // The date of the last load or of the last change of day told.
    std::optional<CalendarDate> m_seenOn;
    bool m_reloading = false;
    QTimer m_timer;
};
