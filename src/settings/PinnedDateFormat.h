#pragma once

#include <optional>

#include "dates/ShortDateFormat.h"
#include "settings/SettingsFile.h"

// The reminder file holds dates as text in one short date format; a run under another locale
// must still read them as they were written. The format is therefore pinned in "DateFormat" of
// "Preferences": the first run stores its own (the locale's, with two-digit day and month) and
// every later run reads and writes dates with the stored one, whatever its locale. A user may
// change the key by hand.

// The stored format, normalised to two-digit day and month; nothing when the key is missing or
// its value cannot write and read back a date of numbers (it is then as good as missing).
std::optional<ShortDateFormat> storedDateFormat(const SettingsFile& settings);

// The format a run reads and writes dates with: the stored one, or else the locale's format,
// normalised. Stores nothing, for runs that must leave the settings alone.
ShortDateFormat runDateFormat(const SettingsFile& settings, const ShortDateFormat& localeFormat);

// The same, and a format that was not stored yet is stored for the runs to come. Throws
// FileError when that write fails.
ShortDateFormat pinnedDateFormat(SettingsFile& settings, const ShortDateFormat& localeFormat);
