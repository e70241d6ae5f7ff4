#pragma once

#include <string>

// The short date format rewritten to exactly two "M" and two "d": surplus letters leave from
// the front of the run, a single letter is doubled, a missing one is put in front.
std::string normalizeShortDateFormat(std::string format);

// The date field's mask for a format, e.g. "!99/99/9999;1;_" for dd/MM/yyyy.
std::string buildDateMask(const std::string& format, char separator);
