#pragma once

#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "store/LegacyText.h"

// The one-time conversion of a reminder file of line pairs, written by releases before the
// record layout, into records. "SubVersion" in "Preferences" holds the third number of the
// version that ran last; below 2 (or missing) the file may still be text.

struct LegacyConversion {
    bool converted = false;
    // Names that had no date and were not written (see readLegacyText).
    std::vector<std::string> namesLeftOut;
};

// Converts dataDir + "Tervalo.DAT" when it exists and "SubVersion" (default "1") is below 2. A
// file that is already in the record layout (the settings file was lost or replaced), and an
// empty one, are left untouched. The records replace the text in one crash-safe step through
// "Tervalo.BAK", so the folder holds the old text or the new records whatever happens. Throws
// ConversionError when "SubVersion" is not a whole number, FileError when a file step fails.
LegacyConversion convertLegacyFileIfDue(const SettingsFile& settings, const std::string& dataDir);

// The records of a legacy text, in the order of its pairs: a bare date line gets "|18|All" (the
// default colour, the category "All"); names and DateInfo are cut to their fields.
std::string legacyRecords(const LegacyText& text);

// The third number of a version text ("1.1.3.0" gives "3").
std::string subVersionOf(const std::string& versionText);
// Stores the running release's third version number as "SubVersion". A version text without
// one (the program file could not tell its version) leaves the stored value as it is, unless the
// file was just converted: then "SubVersion" becomes 2, so the records are never converted again.
void writeSubVersion(SettingsFile& settings, const std::string& versionText, bool converted);

// The message after a conversion, with the names that were left out.
std::string conversionMessage(const LegacyConversion& conversion);
