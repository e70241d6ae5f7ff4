#pragma once

#include <cstddef>
#include <string>

#include "store/VCardReader.h"

// What an import of contact dates did.
struct ContactImportResult {
    int added = 0;
    // Dates whose name and day were already in the reminder list.
    int alreadyPresent = 0;
    int unreadableCards = 0;
    int cardsWithoutDate = 0;
};

// The largest vCard file an import reads: far above any address book, photos included, and far
// below what would exhaust the memory of a desktop.
inline constexpr std::size_t VCardFileLimit = std::size_t{256} * 1024 * 1024;

// The reminder name of a contact date: the name, or "<name> (anniversary)".
std::string contactReminderName(const ContactDate& date);

// Adds one reminder per contact date after the records of dataDir + "Tervalo.DAT" (created when
// missing), in the default colour and the category "Personal", with the date text in the
// process-wide short date format; a date without a year is stored in the year UnknownYear. A
// reminder whose stored name and day are already in the file is skipped. The file is replaced
// whole, crash-safely through "Tervalo.BAK": it holds the old records, or the old ones and every
// new one. Throws FileError or, for a stored date that does not read, ConversionError; the file
// then holds its old records.
ContactImportResult importContactDates(const std::string& dataDir, const ContactCards& cards);

// Reads the vCard file at vcardPath and imports its dates as importContactDates does. Throws
// FileError when the file cannot be read, is not a regular file or is larger than
// VCardFileLimit.
ContactImportResult importVCardFile(const std::string& vcardPath, const std::string& dataDir);

// The summary printed after an import, e.g. "3 reminders added, 1 already present."
std::string importSummary(const ContactImportResult& result);
