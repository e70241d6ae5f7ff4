/*
 * Takes the second field of a record apart and puts it together again; splitDateInfo copies the
 * pieces that splitDateInfoViews finds, so both follow the same rules.
 */
#include "store/DateInfo.h"

#include <cstdio>

namespace {

constexpr char Separator = '|';

}  // namespace

DateInfoViews splitDateInfoViews(std::string_view dateInfo) {
    const std::size_t first = dateInfo.find(Separator);
    if (first == std::string_view::npos) {
        return {{}, dateInfo.substr(0, 2), dateInfo};
    }
    // Searching from the end lets the category follow the last separator: "1/2|03|a|b" gives "b".
    // With a single separator, as in "1/2|05", colour index and category are both "05".
    const std::size_t last = dateInfo.rfind(Separator);
    return {dateInfo.substr(0, first), dateInfo.substr(first + 1, 2), dateInfo.substr(last + 1)};
}

DateInfoParts splitDateInfo(const std::string& dateInfo) {
    const DateInfoViews views = splitDateInfoViews(dateInfo);
    return {std::string(views.dateText), std::string(views.colourIndex),
            std::string(views.category)};
}

std::string joinDateInfo(const std::string& dateText, const std::string& colourIndex,
                         const std::string& category) {
    return dateText + Separator + colourIndex + Separator + category;
}

std::string colourIndexText(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", index);
    return text;
}
