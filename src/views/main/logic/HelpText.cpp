/*
 * Builds the help text by appending its pieces in display order: the keys, the mouse and menu
 * hints, then the two file paths. The key lines come straight from keyboardMap(), so a binding
 * added there appears here too.
 */
#include "views/main/logic/HelpText.h"

#include "platform/ShownPath.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"
#include "text/UiText.h"
#include "views/main/logic/KeyboardMap.h"

std::string helpText(const std::string& dataDir) {
    std::string text = uiText("HelpText", "Keys of the main window:\r");
    for (const KeyBinding& binding : keyboardMap()) {
        // The context "KeyboardMap" must match the one the key names are marked with in the map.
        text += std::string("    ") + uiText("KeyboardMap", binding.keyName) + "\t" +
                commandDescription(binding.command) + "\r";
    }
    text += uiText("HelpText",
                   "\rA double click on a reminder edits it; a click on a column header sorts by "
                   "it.\r");
    text += uiText("HelpText",
                   "\rA right click on the toolbar (or the File menu) offers:\r"
                   "    Import contacts...\tadd the dates of a vCard file\r"
                   "    Export calendar...\twrite the list to an iCalendar file\r");
    // No separator is put between dataDir and the file name.
    text += withArguments(uiText("HelpText", "\rReminders:\t%1\r"),
                          {shownPath(dataDir + ReminderFileName)});
    text += withArguments(uiText("HelpText", "Settings:\t%1"),
                          {shownPath(dataDir + settings::FileName)});
    return text;
}
