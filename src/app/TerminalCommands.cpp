#include "app/TerminalCommands.h"

#include <algorithm>
#include <clocale>
#include <ctime>
#include <iostream>

#include "app/ListBeforeCommand.h"
#include "app/ListWriterLock.h"
#include "app/OwnDataFiles.h"
#include "app/PretendedToday.h"
#include "app/ReminderCommands.h"
#include "app/TerminalArguments.h"
#include "app/UpcomingCommand.h"
#include "dates/ShortDateFormat.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFileVersion.h"
#include "platform/ProgramPath.h"
#include "platform/SingleInstanceLock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "settings/PinnedDateFormat.h"
#include "settings/SettingKeys.h"
#include "store/CalendarExport.h"
#include "store/ContactImport.h"
#include "text/UiText.h"

namespace {

constexpr int Done = 0;
constexpr int NothingFound = 1;
constexpr int Failed = 2;

constexpr const char* StandardOutput = "-";

// Date texts are read and written as the running program reads and writes them: in the format
// the reminder file was started with, whatever the locale of this run. A command that writes
// dates into a list whose format is not stored yet stores the one it writes them in, so that a
// later run under another locale reads them as they were written.
void useProgramDateFormat(TerminalCommand command) {
    std::setlocale(LC_ALL, "");
    SettingsFile settings(dataDirectory() + settings::FileName);
    const bool writesDates =
        command == TerminalCommand::ImportVCard || command == TerminalCommand::AddReminder;
    shortDateFormat() = writesDates ? pinnedDateFormat(settings, localeShortDateFormat())
                                    : runDateFormat(settings, localeShortDateFormat());
}

int importVCard(const std::string& path) {
    return runAsOnlyListWriter([&] {
        try {
            std::cout << importSummary(importVCardFile(path, dataDirectory())) << '\n';
        } catch (const NoContactCardsError& error) {
            std::cerr << "tervalo: " << error.what() << '\n';
            return NothingFound;
        }
        return Done;
    });
}

int exportICalendar(const std::string& path, bool overwrite) {
    convertListBeforeTerminalCommand();
    if (path == StandardOutput) {
        std::cout << exportedCalendar(dataDirectory(), TERVALO_VERSION, std::time(nullptr)).text;
        if (!std::cout.flush()) {
            std::cerr << "tervalo: "
                      << uiText("TerminalCommands", "Cannot write the calendar to standard output")
                      << '\n';
            return Failed;
        }
        return Done;
    }
    try {
        const std::size_t count =
            exportCalendarFile({path, overwrite}, dataDirectory(), lockFilePath(ApplicationTitle),
                               TERVALO_VERSION, std::time(nullptr));
        std::cout << exportSummary(count, path) << '\n';
    } catch (const NotACalendarError& error) {
        std::cerr << "tervalo: " << error.what()
                  << uiText("TerminalCommands", "; add --overwrite to replace it") << '\n';
        return Failed;
    }
    return Done;
}

// The version recorded in the program file, as the About box shows it; the built-in one when the
// file can no longer be read (replaced or removed while running).
std::string programVersion() {
    const std::string recorded = GetFileVersionText(programFilePath());
    return recorded.empty() ? std::string(TERVALO_VERSION) : recorded;
}

int run(const TerminalArguments& arguments) {
    switch (arguments.command) {
        case TerminalCommand::Help:
            std::cout << terminalHelpText();
            return Done;
        case TerminalCommand::Version:
            std::cout << "tervalo " << programVersion() << '\n';
            return Done;
        case TerminalCommand::Upcoming:
            return printUpcoming(arguments.days);
        case TerminalCommand::ImportVCard:
            return importVCard(arguments.file);
        case TerminalCommand::ExportICalendar:
            return exportICalendar(arguments.file, arguments.overwrite);
        case TerminalCommand::AddReminder:
            return addReminderCommand(arguments);
        case TerminalCommand::DeleteReminders:
            return deleteRemindersCommand(arguments);
    }
    return Failed;
}

}  // namespace

bool isTerminalCommandLine(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), isTerminalArgument);
}

int runTerminalCommands(const std::vector<std::string>& arguments) {
    try {
        const TerminalArguments parsed = parseTerminalArguments(arguments);
        requireOutputElsewhere(dataDirectory());
        useProgramDateFormat(parsed.command);
        const PretendedToday pretended(parsed.today);
        return run(parsed);
    } catch (const UsageError& error) {
        std::cerr << "tervalo: " << error.what() << '\n'
                  << uiText("TerminalCommands", "Try 'tervalo --help'.") << '\n';
    } catch (const std::exception& error) {
        std::cerr << "tervalo: " << error.what() << '\n';
    }
    return Failed;
}
