#include "views/dialogs/logic/DateMask.h"

namespace {

// The position of the first separator counted from 1, or 0 when there is none.
std::size_t separatorPosition(const std::string& text, char separator) {
    const std::size_t index = text.find(separator);
    return index == std::string::npos ? 0 : index + 1;
}

// One optional digit for each character before the separator.
std::string digitsBefore(std::size_t separatorPosition) {
    return std::string(separatorPosition > 1 ? separatorPosition - 1 : 0, '9');
}

}  // namespace

std::string buildDateMask(const std::string& format, char separator) {
    std::string mask = "!";
    const std::size_t first = separatorPosition(format, separator);
    mask += digitsBefore(first) + "/";
    const std::string rest = format.substr(first);
    const std::size_t second = separatorPosition(rest, separator);
    mask += digitsBefore(second) + "/";
    // The last group counts every character after the second separator's position in the rest.
    mask += std::string(rest.size() - second, '9');
    return mask + ";1;_";
}
