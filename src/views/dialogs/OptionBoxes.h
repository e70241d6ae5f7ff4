#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "settings/OptionSwitches.h"
#include "settings/SettingsFile.h"

inline constexpr std::size_t OptionSwitchCount =
    static_cast<std::size_t>(OptionSwitch::MarkComingDates) + 1;

// The options dialog's check boxes as the program keeps them from start-up to the end, whether
// the dialog was built or not: which are ticked, what is enabled, and what a change of each box
// does. There is no apply step: a change is stored at once, and some take effect at once. The
// dialog shows this state and passes the user's changes on.
class OptionBoxes {
public:
    // What the dialog's creation did at start-up: every box whose stored setting is on is ticked,
    // with all that ticking it does. The day-change, notification and marking boxes, the days
    // ahead, the time to remind at and the days back are only shown as stored. Throws FileError
    // when a write fails; the boxes after it stay unticked.
    void load(SettingsFile& settings);

    bool ticked(OptionSwitch box) const { return m_ticked[index(box)]; }
    // "Start Minimized" is disabled while "Check and exit..." is ticked.
    bool startMinimizedEnabled() const { return m_startMinimizedEnabled; }
    // "wav", "text", the days ahead and the days back follow "Alert on Dates".
    bool alertButtonsEnabled() const { return m_alertButtonsEnabled; }
    // The distances of the days-ahead notices, farthest first.
    const std::vector<int>& daysAhead() const { return m_daysAhead; }
    // The time of day from which a new day's reload alerts; it serves the day-change box.
    std::chrono::minutes remindAt() const { return m_remindAt; }
    bool remindAtEnabled() const { return ticked(OptionSwitch::DayChangeReload); }
    // How many days back a load names the dates missed since the last day checked.
    int missedDaysBack() const { return m_missedDaysBack; }

    // Ticks or unticks a box as a click does: a change runs the box's handler, a box set to the
    // state it has runs nothing. Throws FileError when a write fails; what was done stays done.
    void set(OptionSwitch box, bool ticked);
    // Stores the days ahead.
    void setDaysAhead(const std::vector<int>& days);
    // Stores the time of day to remind at.
    void setRemindAt(std::chrono::minutes time);
    // Stores the days back.
    void setMissedDaysBack(int days);

private:
    static std::size_t index(OptionSwitch box) { return static_cast<std::size_t>(box); }
    void handle(OptionSwitch box);

    std::array<bool, OptionSwitchCount> m_ticked{};
    bool m_startMinimizedEnabled = true;
    bool m_alertButtonsEnabled = false;
    std::vector<int> m_daysAhead;
    std::chrono::minutes m_remindAt{};
    int m_missedDaysBack = 0;
};

// The boxes of this run.
OptionBoxes& optionBoxes();
