/*
 * Turns coming dates into text for three uses: tab-separated lines for a terminal, short lines at
 * a glance, and the days-ahead notice. noticeMessage builds the notice from noticeHeading and one
 * noticeLine per date, in the order given. The functions keep no state; the notice and glance
 * lines pass their day-and-month pattern, the kind dayMonthPattern makes, on to formatDate.
 */
#include "store/UpcomingText.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "dates/DateText.h"
#include "text/UiText.h"

namespace {

// Indexed by weekdayIndex, so Monday must stay first; these are keys, which uiText looks up at
// each use.
constexpr std::array<const char*, 7> WeekdayNames{
    UI_TEXT_NOOP("UpcomingText", "Mon"), UI_TEXT_NOOP("UpcomingText", "Tue"),
    UI_TEXT_NOOP("UpcomingText", "Wed"), UI_TEXT_NOOP("UpcomingText", "Thu"),
    UI_TEXT_NOOP("UpcomingText", "Fri"), UI_TEXT_NOOP("UpcomingText", "Sat"),
    UI_TEXT_NOOP("UpcomingText", "Sun")};

std::string daysText(long days) {
    return withArguments(
        days == 1 ? uiText("UpcomingText", "%1 day") : uiText("UpcomingText", "%1 days"),
        {std::to_string(days)});
}

// A name or category as one field of a terminal line (or of a line at a glance): a line feed,
// tab or other control character in it would start a field or a line of its own, so each is
// shown as a blank, as the import stores them.
std::string terminalField(std::string_view text) {
    std::string field(text);
    // Without the cast, a signed char would make every UTF-8 byte from 0x80 up negative, and
    // accented letters would turn into blanks.
    std::replace_if(
        field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; },
        ' ');
    return field;
}

bool isYearLetter(char c) {
    return c == 'y' || c == 'Y';
}

}  // namespace

std::string terminalLine(const UpcomingDate& upcoming) {
    // An unknown age still gets its tab, so a line has five fields either way.
    return isoDateText(upcoming.occurrence) + '\t' + std::to_string(upcoming.daysAway) + '\t' +
           terminalField(upcoming.name) + '\t' +
           (upcoming.age ? std::to_string(*upcoming.age) : "") + '\t' +
           terminalField(upcoming.category) + '\n';
}

std::string dayMonthPattern(const std::string& format) {
    const std::size_t first = format.find_first_of("yY");
    if (first == std::string::npos) {
        return format;
    }
    std::size_t last = first;
    while (last < format.size() && isYearLetter(format[last])) {
        ++last;
    }
    // Drop the separator that joins the year to the rest: after it when the year leads.
    if (first == 0) {
        // A pattern of the year alone has nothing after it: for "yyyy" last + 1 is 5, and substr
        // would throw past size 4; the cap gives an empty pattern.
        return format.substr(std::min(last + 1, format.size()));
    }
    // Drops the one character before the year and keeps what follows: "dd/yyyy/MM" has first 3 and
    // last 7, giving "dd" + "/MM".
    return format.substr(0, first - 1) + format.substr(last);
}

std::string noticeLine(const UpcomingDate& upcoming, const std::string& dayMonth, char separator) {
    std::string line = upcoming.name;
    if (upcoming.age) {
        line += ", " + std::to_string(*upcoming.age) + ",";
    }
    line +=
        withArguments(uiText("UpcomingText", " on %1 %2"),
                      {uiText("UpcomingText", WeekdayNames.at(weekdayIndex(upcoming.occurrence))),
                       formatDate(upcoming.occurrence, dayMonth, separator)});
    // daysText brings its own singular or plural, so the outer text needs only one form.
    line += upcoming.daysAway == 0
                ? uiText("UpcomingText", " (today)")
                : withArguments(uiText("UpcomingText", " (in %1)"), {daysText(upcoming.daysAway)});
    return line;
}

std::string glanceLine(const UpcomingDate& upcoming, const std::string& dayMonth, char separator) {
    std::string line = uiText("UpcomingText", WeekdayNames.at(weekdayIndex(upcoming.occurrence))) +
                       ' ' + formatDate(upcoming.occurrence, dayMonth, separator) + ' ' +
                       terminalField(upcoming.name);
    if (upcoming.age) {
        line += " (" + std::to_string(*upcoming.age) + ')';
    }
    return line;
}

std::string noticeHeading(int firstDay, int lastDay) {
    // Must come first, as a range of 1 to 1 also meets both conditions below.
    if (firstDay == 1 && lastDay == 1) {
        return uiText("UpcomingText", "Tomorrow:\r");
    }
    if (firstDay == 1) {
        return withArguments(uiText("UpcomingText", "Coming up in the next %1:\r"),
                             {daysText(lastDay)});
    }
    if (firstDay == lastDay) {
        return withArguments(uiText("UpcomingText", "Coming up in %1:\r"), {daysText(lastDay)});
    }
    return withArguments(uiText("UpcomingText", "Coming up in %1 to %2 days:\r"),
                         {std::to_string(firstDay), std::to_string(lastDay)});
}

std::string noticeMessage(const std::vector<UpcomingDate>& upcoming, int firstDay, int lastDay,
                          const std::string& dayMonth, char separator) {
    std::string message = noticeHeading(firstDay, lastDay);
    for (const UpcomingDate& date : upcoming) {
        // The heading already ends in a carriage return, so this one leaves an empty line below
        // it; with no dates the heading stands alone.
        message += '\r' + noticeLine(date, dayMonth, separator);
    }
    return message;
}
