#pragma once

#include "dates/ShortDateFormat.h"

// The user's short date format and date separator, from the system locale. Needs the C
// library's time locale set from the environment (QApplication does that).
ShortDateFormat localeShortDateFormat();
