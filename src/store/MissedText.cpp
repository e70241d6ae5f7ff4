/*
 * Words the notice of missed dates: missedMessage puts a heading above the lines that missedLine
 * builds from each date.
 */
#include "store/MissedText.h"

#include "dates/DateText.h"
#include "text/UiText.h"

namespace {

std::string daysAgoText(long days) {
    if (days == 1) {
        return uiText("MissedText", "yesterday");
    }
    return withArguments(uiText("MissedText", "%1 days ago"), {std::to_string(days)});
}

}  // namespace

std::string missedLine(const MissedDate& missed, const std::string& dayMonth, char separator) {
    // The bracket stays open until the return, so that a known age can still go inside it.
    std::string line = missed.name + ", " + formatDate(missed.day, dayMonth, separator) + " (" +
                       daysAgoText(missed.daysAgo);
    if (missed.age) {
        line += ", " + std::to_string(*missed.age);
    }
    return line + ')';
}

std::string missedMessage(const std::vector<MissedDate>& missed, const std::string& dayMonth,
                          char separator) {
    // This return and the one before each line leave a blank line under the heading. An empty list
    // still gives the heading.
    std::string message = uiText("MissedText", "While Tervalo was not running:") + '\r';
    for (const MissedDate& date : missed) {
        message += '\r' + missedLine(date, dayMonth, separator);
    }
    return message;
}
