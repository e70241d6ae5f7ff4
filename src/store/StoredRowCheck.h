#pragma once

class ReminderFile;
class ReminderTable;

// Before a row's record is written over or deleted: throws ReminderListChangedOnDisk unless the
// open file is still the one loaded (ReminderFile::checkWritable) and the row's record still holds
// the reminder the row shows, read as the load reads it: its name, date text, colour index and
// category are the row's texts, or those texts as a write stores them (cut to the record's
// fields). A rewrite in place by another program that keeps the file's size and times (possible
// where the file system's times are coarse) is caught by the record itself. ReminderListReadOnly
// for a read-only list.
void requireRowStillStored(ReminderFile& file, const ReminderTable& table, int row);
