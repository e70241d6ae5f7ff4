#pragma once

#include "settings/SettingsFile.h"

// The preferences that are switched on or off, and how the settings file stores each: most as a
// boolean, stay-on-top and start-minimised as the names of a window style and a window state.
enum class OptionSwitch {
    WindowPosition,
    WindowSize,
    StayOnTop,
    StartMinimized,
    AutoRun,
    AlertDate,
    CheckAndExit,
    ShowMainMenu,
    DayChangeReload,
    DesktopNotifications,
    MarkComingDates,
};

// Whether the stored setting is on, with the setting's default when it is missing. A stored
// style or state counts as on only when it is exactly the "on" name, letter case included.
bool readSwitch(const SettingsFile& settings, OptionSwitch option);
void writeSwitch(SettingsFile& settings, OptionSwitch option, bool on);
