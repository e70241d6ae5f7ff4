#include "platform/desktop/LocaleDateFormat.h"

#include <windows.h>

#include "dates/DateFormatRules.h"
#include "platform/windows/WideText.h"

// The short date picture of the user's regional settings ("dd/MM/yyyy"), whose letters read as
// the program's format letters do.
ShortDateFormat localeShortDateFormat() {
    wchar_t format[LOCALE_NAME_MAX_LENGTH * 4];
    const int length =
        ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, format, std::size(format));
    return shortDateFormatFor(length > 1 ? utf8Text(std::wstring(format, length - 1))
                                         : std::string("dd/MM/yyyy"));
}
