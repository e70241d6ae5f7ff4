#include "views/main/logic/HelpText.h"

#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"
#include "views/main/logic/KeyboardMap.h"

std::string helpText(const std::string& dataDir) {
    std::string text = "Keys of the main window:\r";
    for (const KeyBinding& binding : keyboardMap()) {
        text += std::string("    ") + binding.keyName + "\t" + commandDescription(binding.command) +
                "\r";
    }
    text += "\rA double click on a reminder edits it; a click on a column header sorts by it.\r";
    text +=
        "\rA right click on the toolbar (or the File menu) offers:\r"
        "    Import contacts...\tadd the dates of a vCard file\r"
        "    Export calendar...\twrite the list to an iCalendar file\r";
    text += "\rReminders:\t" + dataDir + ReminderFileName + "\r";
    text += "Settings:\t" + dataDir + settings::FileName;
    return text;
}
