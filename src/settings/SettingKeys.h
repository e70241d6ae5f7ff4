#pragma once

#include "text/UiText.h"

// Sections, keys and the stored texts of the settings file.
namespace settings {

inline constexpr const char* FileName = "Tervalo.INI";

inline constexpr const char* Preferences = "Preferences";
inline constexpr const char* Category = "Category";

inline constexpr const char* WindowPosition = "WindowPosition";
inline constexpr const char* WindowPositLeft = "WindowPositLeft";
inline constexpr const char* WindowPositTop = "WindowPositTop";
inline constexpr const char* WindowSize = "WindowSize";
inline constexpr const char* WindowWidth = "WindowWidth";
inline constexpr const char* WindowHeight = "WindowHeight";
inline constexpr const char* FormStyle = "FormStyle";
inline constexpr const char* WindowState = "WindowState";
inline constexpr const char* AutoRun = "AutoRun";
inline constexpr const char* AlertDate = "AlertDate";
inline constexpr const char* WavFile = "WavFile";
inline constexpr const char* AlertText = "AlertText";
inline constexpr const char* CheckAndExit = "CheckAndExit";
inline constexpr const char* ShowMainMenu = "ShowMainMenu";
inline constexpr const char* SortPrefer = "SortPrefer";
inline constexpr const char* SubVersion = "SubVersion";
// How many days ahead the load names the coming dates; 0 (the default) names none.
inline constexpr const char* AlertDaysAhead = "AlertDaysAhead";
inline constexpr int MaximumDaysAhead = 60;
// The last day a load ran the alerts, "YYYY-MM-DD": the next load names what fell since.
inline constexpr const char* LastDayChecked = "LastDayChecked";
// How many days back the load names the dates missed since the last day checked; 0 names none.
inline constexpr const char* MissedDaysBack = "MissedDaysBack";
inline constexpr int DefaultMissedDaysBack = 7;
// The short date format the reminder file's dates are written in.
inline constexpr const char* DateFormat = "DateFormat";
// Whether a running program loads the list again when the day changes (on by default).
inline constexpr const char* ReloadOnDayChange = "ReloadOnDayChange";
// The time of day, "HH:MM", from which that reload alerts the new day's reminders ("00:00", the
// default, at once).
inline constexpr const char* RemindAt = "RemindAt";
// Whether alerts go to the desktop's notifications instead of message boxes (off by default).
inline constexpr const char* DesktopNotifications = "DesktopNotifications";
// Whether the grid draws today's reminders bold and the coming ones italic (on by default).
inline constexpr const char* MarkComingDates = "MarkComingDates";
inline constexpr const char* Cats = "Cats";

inline constexpr const char* StayOnTop = "fsStayOnTop";
inline constexpr const char* NormalStyle = "fsNormal";
inline constexpr const char* Minimized = "wsMinimized";
inline constexpr const char* NormalState = "wsNormal";
inline constexpr const char* DefaultAlertText =
    UI_TEXT_NOOP("SettingKeys", "We have a match today !!");

}  // namespace settings
