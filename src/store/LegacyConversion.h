#pragma once

#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "store/LegacyText.h"

// The one-time conversion of a reminder file of line pairs, written by releases before the
// record layout, into records. "SubVersion" in "Preferences" holds the third number of the
// version that ran last; below 2 (or missing) the file may still be text.

enum class LegacyOutcome {
    // No file, no conversion due, an empty file, or one that is no text (records, damaged or not).
    NothingDone,
    Converted,
    // A text that is no reminder list: converting it would write records that cannot load.
    LeftUntouched,
    // A list whose conversion could not finish (a full disk): the text is as it was, no copy of
    // it is left unless a whole one, and the next start tries again.
    NotFinished,
};

struct LegacyConversion {
    LegacyOutcome outcome = LegacyOutcome::NothingDone;
    // The reminder file.
    std::string file;
    // Where the legacy text was kept, after a conversion.
    std::string keptCopy;
    // Names that had no date and were not written (see readLegacyText).
    std::vector<std::string> namesLeftOut;
    // Why a conversion could not finish.
    std::string failure;
};

// Converts dataDir + "Tervalo.DAT" when it exists, "SubVersion" (default "1") is below 2 and the
// file is a reminder list of line pairs (isTextInPlaceOfRecords, isReminderList). Anything else is
// left untouched: an empty file, and a file that is no text, which is taken for records (the
// settings file was lost or replaced) and left to the load's own checks, silently; a text that is
// no list, telling so. Before the records replace the text, the text is kept beside it
// (keepLegacyCopy). The records replace the text in one crash-safe step through "Tervalo.BAK", so
// the folder holds the old text or the new records whatever happens; when writing the copy or the
// records fails, the outcome is NotFinished. Throws ConversionError when "SubVersion" is not a
// whole number, FileError when the file cannot be read.
LegacyConversion convertLegacyFileIfDue(const SettingsFile& settings, const std::string& dataDir);

// Keeps text, the legacy list at dataDir + "Tervalo.DAT", as "Tervalo.DAT.txt" beside it, or as
// "Tervalo.DAT.1.txt", "Tervalo.DAT.2.txt" and so on when that name holds anything else, and
// returns its path. Nothing there is ever replaced: a name is taken when it is free, or when it
// holds an empty file or exactly this text (what a start stopped in the middle left). The copy
// is written through a scratch file, flushed to disk and then given its name, in the reminder
// file's mode, so that it is whole or absent, never empty or cut short. Throws FileError (a
// full disk), leaving no copy.
std::string keepLegacyCopy(const std::string& dataDir, const std::string& text);

// The records of a legacy text, in the order of its pairs: a bare date line gets "|18|All" (the
// default colour, the category "All"); names and DateInfo are cut to their fields.
std::string legacyRecords(const LegacyText& text);

// The third number of a version text ("1.1.3.0" gives "3").
std::string subVersionOf(const std::string& versionText);
// Stores the running release's third version number as "SubVersion". A version text without
// one (the program file could not tell its version) leaves the stored value as it is, unless the
// file was just converted: then "SubVersion" becomes 2, so the records are never converted again.
// A text that was left untouched or whose conversion did not finish keeps the stored value too,
// so that a list the user mends, or that has room on the disk then, is converted at the next
// start.
void writeSubVersion(SettingsFile& settings, const std::string& versionText, LegacyOutcome outcome);

// The message after a conversion, with the kept copy and the names that were left out, or the one
// that tells that a text was left untouched or why a conversion did not finish, and what to do;
// empty when nothing was done.
std::string conversionMessage(const LegacyConversion& conversion);
