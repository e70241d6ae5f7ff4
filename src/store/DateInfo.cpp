#include "store/DateInfo.h"

#include <cstdio>

namespace {

constexpr char Separator = '|';

}  // namespace

DateInfoParts splitDateInfo(const std::string& dateInfo) {
    const std::size_t first = dateInfo.find(Separator);
    const std::size_t last = dateInfo.rfind(Separator);
    DateInfoParts parts;
    if (first == std::string::npos) {
        parts.colourIndex = dateInfo.substr(0, 2);
        parts.category = dateInfo;
    } else {
        parts.dateText = dateInfo.substr(0, first);
        parts.colourIndex = dateInfo.substr(first + 1, 2);
        parts.category = dateInfo.substr(last + 1);
    }
    return parts;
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
