#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "settings/SettingsFile.h"

// The time of day from which a running program alerts a new day's reminders, stored as "HH:MM".
// Midnight, the default, alerts as soon as the day begins.

// A time of day from "H:MM" or "HH:MM" (hours 0 to 23, minutes 0 to 59); nothing for any other
// text.
std::optional<std::chrono::minutes> parseTimeOfDay(std::string_view text);
// "HH:MM" for a time of day from 0 to 23:59.
std::string timeOfDayText(std::chrono::minutes time);

// The stored time; midnight when it is missing or no time of day.
std::chrono::minutes readRemindTime(const SettingsFile& settings);
void writeRemindTime(SettingsFile& settings, std::chrono::minutes time);
