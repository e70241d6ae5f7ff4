/*
 * Keeps the state of the option boxes and carries out what a change of each one does. A change
 * goes through set, which records it and calls handle to store it and apply its effects; load
 * takes the same path for most boxes. The handlers and setters reach the settings and the window
 * through Form1, so it must exist before load is called.
 */
#include "views/dialogs/OptionBoxes.h"

#include "app/Windows.h"
#include "platform/Autostart.h"
#include "platform/ProgramPath.h"
#include "settings/DaysAheadList.h"
#include "settings/RemindTime.h"
#include "settings/SettingKeys.h"
#include "views/main/TForm1.h"

void OptionBoxes::load(SettingsFile& settings) {
    for (const OptionSwitch box :
         {OptionSwitch::WindowPosition, OptionSwitch::WindowSize, OptionSwitch::StayOnTop,
          OptionSwitch::StartMinimized, OptionSwitch::AutoRun, OptionSwitch::AlertDate}) {
        set(box, readSwitch(settings, box));
    }
    // Set here as well because an unticked box that stays unticked never reaches the handler.
    m_alertButtonsEnabled = ticked(OptionSwitch::AlertDate);
    // "Check and exit" comes after "Start Minimized" because ticking it unticks the other: if both
    // are stored as on, "Start Minimized" ends up off, in the settings too.
    for (const OptionSwitch box : {OptionSwitch::CheckAndExit, OptionSwitch::ShowMainMenu}) {
        set(box, readSwitch(settings, box));
    }
    // Showing the stored values is no change to store: the settings file gains no key the user
    // did not set.
    for (const OptionSwitch box :
         {OptionSwitch::DayChangeReload, OptionSwitch::DesktopNotifications,
          OptionSwitch::MarkComingDates}) {
        // Writing to the array directly goes round handle, which would store the value.
        m_ticked[index(box)] = readSwitch(settings, box);
    }
    m_daysAhead = readDaysAhead(settings);
    m_remindAt = readRemindTime(settings);
    m_missedDaysBack = settings.ReadInteger(settings::Preferences, settings::MissedDaysBack,
                                            settings::DefaultMissedDaysBack);
}

void OptionBoxes::set(OptionSwitch box, bool ticked) {
    if (m_ticked[index(box)] == ticked) {
        return;
    }
    // The state changes before the handler runs, since handle reads it back through ticked(). When
    // a write throws, the box keeps its new state.
    m_ticked[index(box)] = ticked;
    handle(box);
}

void OptionBoxes::setDaysAhead(const std::vector<int>& days) {
    m_daysAhead = days;
    writeDaysAhead(Form1->settingsFile(), days);
    Form1->ShowComingDates();
}

void OptionBoxes::setRemindAt(std::chrono::minutes time) {
    m_remindAt = time;
    writeRemindTime(Form1->settingsFile(), time);
}

void OptionBoxes::setMissedDaysBack(int days) {
    m_missedDaysBack = days;
    Form1->settingsFile().WriteInteger(settings::Preferences, settings::MissedDaysBack, days);
}

// Each box stores its state; a few change the program at once as well.
void OptionBoxes::handle(OptionSwitch box) {
    const bool on = ticked(box);
    if (box == OptionSwitch::StayOnTop) {
        Form1->SetStayOnTop(on);
    }
    // An exception here skips the effects below, while the window's stay-on-top state has already
    // changed.
    writeSwitch(Form1->settingsFile(), box, on);
    switch (box) {
        case OptionSwitch::ShowMainMenu:
            Form1->SetMainMenuShown(on);
            break;
        case OptionSwitch::AutoRun:
            writeAutostartEntry(programFilePath(), on);
            break;
        case OptionSwitch::CheckAndExit:
            if (on) {
                set(OptionSwitch::StartMinimized, false);
            }
            m_startMinimizedEnabled = !on;
            break;
        case OptionSwitch::AlertDate:
            m_alertButtonsEnabled = on;
            Form1->AlertEnabled = on;
            break;
        case OptionSwitch::MarkComingDates:
            Form1->ShowComingDates();
            break;
        default:
            break;
    }
}

OptionBoxes& optionBoxes() {
    // Created at the first call and shared by all later ones, with every box unticked until load
    // runs.
    static OptionBoxes boxes;
    return boxes;
}
