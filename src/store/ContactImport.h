#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/VCardReader.h"

// What an import of contact dates did.
struct ContactImportResult {
    int added = 0;
    // Dates whose name and day were already in the reminder list.
    int alreadyPresent = 0;
    // The other dates the cards hold that were not added, each with its reason.
    std::vector<SkippedDate> skipped;
    int cardsWithoutDate = 0;
    // The names of the dates read without the year the card gave (one before 1800).
    std::vector<std::string> placeholderYears{};
    // The names of the cards read as Windows-1252 for want of their character set.
    std::vector<std::string> namesInUnknownCharset{};
};

// A file to import from that holds no contact card at all: not a vCard file.
class NoContactCardsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest vCard file an import reads: far above any address book, photos included, and far
// below what would exhaust the memory of a desktop.
inline constexpr std::size_t VCardFileLimit = std::size_t{256} * 1024 * 1024;

// The reminder name of a contact date as stored: the name, or "<name> (<label>)" such as
// "<name> (anniversary)", at most NameCapacity bytes. A long name is shortened, at a character's
// end, and the label kept whole, unless the label alone would take more than half the room.
std::string contactReminderName(const ContactDate& date);

// Adds one reminder per contact date after the records of dataDir + "Tervalo.DAT" (created when
// missing), in the default colour and the category "Personal", with the date text in the
// process-wide short date format; a date without a year is stored in the year UnknownYear. A
// reminder whose stored name and day are already in the file is skipped. The file is replaced
// whole, crash-safely through "Tervalo.BAK": it holds the old records, or the old ones and every
// new one. A list that may not be written, holds a text or changed since it was read is refused
// before anything changes (as ReminderFile::checkWritable). Throws FileError or, for a stored
// date that does not read, ConversionError; the file then holds its old records.
ContactImportResult importContactDates(const std::string& dataDir, const ContactCards& cards);

// Reads the vCard file at vcardPath and imports its dates as importContactDates does. Throws
// FileError when the file cannot be read, is not a regular file or is larger than
// VCardFileLimit, and NoContactCardsError, before the reminder file is touched, when it holds no
// card.
ContactImportResult importVCardFile(const std::string& vcardPath, const std::string& dataDir);

// The summary printed after an import, e.g. "3 reminders added, 1 already present, 1 date given
// as text skipped (Anna Smith)."; the dates skipped are counted by reason, the names of the
// unreadable ones and of those given as text listed up to a few, and so are the dates read
// without their placeholder year and the cards read in a character set that stood in for theirs.
std::string importSummary(const ContactImportResult& result);
