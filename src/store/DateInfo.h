#pragma once

#include <string>
#include <string_view>

// The second field of a record: date text, "|", two-digit colour index, "|", category.
struct DateInfoParts {
    std::string dateText;     // before the first "|" (empty when there is none)
    std::string colourIndex;  // the two characters after the first "|" (the first two when none)
    std::string category;     // after the last "|" (the whole text when there is none)
};

DateInfoParts splitDateInfo(const std::string& dateInfo);

// The same parts as views into the DateInfo text, for readers that copy nothing.
struct DateInfoViews {
    std::string_view dateText;
    std::string_view colourIndex;
    std::string_view category;
};
DateInfoViews splitDateInfoViews(std::string_view dateInfo);
// date text + "|" + colour index + "|" + category
std::string joinDateInfo(const std::string& dateText, const std::string& colourIndex,
                         const std::string& category);
// A colour index as two digits ("%.2d").
std::string colourIndexText(int index);
