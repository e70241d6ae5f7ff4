/*
 * Prints the coming dates, either within the full program or on a short path that runs before it.
 * The short path sets the stored date format and the day to act as today before it calls
 * printUpcoming, which depends on both. An empty result tells the caller that the command line
 * still has to be run.
 */
#include "app/UpcomingCommand.h"

#include <clocale>
#include <exception>
#include <iostream>

#include "app/ListBeforeCommand.h"
#include "app/OwnDataFiles.h"
#include "app/PretendedToday.h"
#include "app/TerminalArguments.h"
#include "dates/ShortDateFormat.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "settings/PinnedDateFormat.h"
#include "settings/SettingKeys.h"
#include "store/CommandListCheck.h"
#include "store/UpcomingDates.h"
#include "store/UpcomingText.h"

namespace {

constexpr int Done = 0;
constexpr int NothingFound = 1;

}  // namespace

int printUpcoming(int days) {
    convertListBeforeTerminalCommand();
    const CalendarDate today = currentClock().today();
    // Collected in full before the first line is printed, so a failing load leaves no partial
    // output.
    const auto upcoming = upcomingDatesInFile(dataDirectory(), today, 0, days);
    for (const UpcomingDate& date : upcoming) {
        std::cout << terminalLine(date);
    }
    return upcoming.empty() ? NothingFound : Done;
}

std::optional<int> runUpcomingAlone(const std::vector<std::string>& arguments) {
    try {
        const TerminalArguments parsed = parseTerminalArguments(arguments);
        // Other commands leave before the data folder is looked at.
        if (parsed.command != TerminalCommand::Upcoming) {
            return std::nullopt;
        }
        const std::string folder = dataDirectory();
        requireOwnDataFiles(folder);
        requireOutputElsewhere(folder);
        std::setlocale(LC_ALL, "");
        const std::optional<ShortDateFormat> format =
            storedDateFormat(SettingsFile(folder + settings::FileName));
        // A text list is converted, or refused, in the locale's language.
        if (!format || holdsTextInPlace(folder)) {
            return std::nullopt;
        }
        shortDateFormat() = *format;
        // Has to live until printUpcoming has asked the clock for today.
        const PretendedToday pretended(parsed.today);
        return printUpcoming(parsed.days);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
