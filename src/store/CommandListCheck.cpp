/*
 * Brings an old list up to date before a terminal command touches it, and turns an outcome that
 * must stop the command into an exception. The conversion runs first and the file is looked at
 * afterwards, so the check sees what the conversion left behind.
 */
#include "store/CommandListCheck.h"

#include <algorithm>

#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/LegacyConversion.h"
#include "store/ReminderFile.h"
#include "store/ReminderLoader.h"

namespace {

// A message box breaks lines at CR; a terminal at LF.
std::string terminalLines(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

}  // namespace

std::string convertListBeforeCommand(const std::string& dataDir) {
    const SettingsFile settings(dataDir + settings::FileName);
    const LegacyConversion conversion = convertLegacyFileIfDue(settings, dataDir);
    if (conversion.outcome == LegacyOutcome::LeftUntouched ||
        conversion.outcome == LegacyOutcome::NotFinished) {
        throw FileError(terminalLines(conversionMessage(conversion)));
    }
    const std::string path = dataDir + ReminderFileName;
    if (somethingIsAt(path)) {
        ReminderFile file;
        file.open(path);
        // A text the settings say needs no conversion is refused all the same.
        if (file.holdsText()) {
            // checkWritable throws for a file that holds a text, which is what stops the command
            // here. A file of records skips the call, so this step does not demand write access of
            // a command that only reads.
            file.checkWritable();
        }
    }
    return terminalLines(conversionMessage(conversion));
}

bool holdsTextInPlace(const std::string& dataDir) {
    const std::string path = dataDir + ReminderFileName;
    if (!somethingIsAt(path)) {
        return false;
    }
    ReminderFile file;
    file.open(path);
    return file.holdsText();
}
