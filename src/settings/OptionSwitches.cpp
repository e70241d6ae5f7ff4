/*
 * Reads and writes the on/off preferences through one lookup. storedSwitch gives an option's key,
 * its default and, for the two stored as names, its texts; readSwitch and writeSwitch both choose
 * the stored form by whether onText is null, so they stay in step.
 */
#include "settings/OptionSwitches.h"

#include "settings/SettingKeys.h"

namespace {

// Both texts are set or both are null, since only onText is tested. defaultOn counts for the
// boolean form alone: a missing named switch reads as offText, and so as off.
struct StoredSwitch {
    const char* key;
    bool defaultOn;
    // The texts of a switch stored as a name; null for one stored as a boolean.
    const char* onText;
    const char* offText;
};

StoredSwitch storedSwitch(OptionSwitch option) {
    using namespace settings;
    switch (option) {
        case OptionSwitch::WindowPosition:
            return {WindowPosition, false, nullptr, nullptr};
        case OptionSwitch::WindowSize:
            return {WindowSize, false, nullptr, nullptr};
        case OptionSwitch::StayOnTop:
            // The bare StayOnTop is the text from the settings namespace; the enumerator is
            // reached only through OptionSwitch::.
            return {FormStyle, false, StayOnTop, NormalStyle};
        case OptionSwitch::StartMinimized:
            return {WindowState, false, Minimized, NormalState};
        case OptionSwitch::AutoRun:
            return {AutoRun, false, nullptr, nullptr};
        case OptionSwitch::AlertDate:
            return {AlertDate, true, nullptr, nullptr};
        case OptionSwitch::CheckAndExit:
            return {CheckAndExit, false, nullptr, nullptr};
        case OptionSwitch::DayChangeReload:
            return {ReloadOnDayChange, true, nullptr, nullptr};
        case OptionSwitch::DesktopNotifications:
            return {DesktopNotifications, false, nullptr, nullptr};
        case OptionSwitch::MarkComingDates:
            return {MarkComingDates, true, nullptr, nullptr};
        case OptionSwitch::ShowMainMenu:
            // Leaves the switch for the return below it, which is also where an enumerator without
            // a case of its own would end, sharing the ShowMainMenu key.
            break;
    }
    return {ShowMainMenu, false, nullptr, nullptr};
}

}  // namespace

bool readSwitch(const SettingsFile& settings, OptionSwitch option) {
    const StoredSwitch stored = storedSwitch(option);
    if (stored.onText == nullptr) {
        return settings.ReadBool(settings::Preferences, stored.key, stored.defaultOn);
    }
    return settings.ReadString(settings::Preferences, stored.key, stored.offText) == stored.onText;
}

void writeSwitch(SettingsFile& settings, OptionSwitch option, bool on) {
    const StoredSwitch stored = storedSwitch(option);
    if (stored.onText == nullptr) {
        settings.WriteBool(settings::Preferences, stored.key, on);
    } else {
        settings.WriteString(settings::Preferences, stored.key,
                             on ? stored.onText : stored.offText);
    }
}
