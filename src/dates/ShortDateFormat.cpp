/*
 * Holds the short date format shared by the whole process; shortDateFormat returns a modifiable
 * reference, so later callers see a change.
 */
#include "dates/ShortDateFormat.h"

namespace {

bool isFormatLetter(char c) {
    switch (c) {
        case 'd':
        case 'D':
        case 'm':
        case 'M':
        case 'y':
        case 'Y':
            return true;
        default:
            return false;
    }
}

}  // namespace

ShortDateFormat& shortDateFormat() {
    static ShortDateFormat format;
    return format;
}

// "dd.MM.yyyy" gives "."; letters alone give "/".
char separatorOf(const std::string& format) {
    for (const char c : format) {
        if (!isFormatLetter(c)) {
            return c;
        }
    }
    return '/';
}
