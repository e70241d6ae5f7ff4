#include "platform/desktop/LocaleDateFormat.h"

#include <langinfo.h>

#include <QLocale>

#include "dates/DateFormatRules.h"

ShortDateFormat localeShortDateFormat() {
    std::string format = QLocale::system().dateFormat(QLocale::ShortFormat).toStdString();
    // Some locales write the month as a word even in the short form; the C library's form for
    // the same locale is all numbers.
    if (namesMonthOrWeekday(format)) {
        format = formatFromStrftime(nl_langinfo(D_FMT));
    }
    return shortDateFormatFor(format);
}
