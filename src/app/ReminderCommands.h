#pragma once

#include "app/TerminalArguments.h"

// The commands that change the list from a script. Both are refused while Tervalo runs, read
// "--date" as DD/MM/YYYY whatever the locale (DD/MM: a date whose year is not known, stored in
// the year of such dates) and return 0 done, 1 nothing to do, 2 refused or failed, with a line
// on standard error saying why; a failure throws as the load and the writes do.

// "--add": checks the name and date as the add/edit dialog does, and the category against the
// list's categories (letter case ignored; default "All"), then appends the reminder to the list
// as the dialog does, with its date written in the list's date format. A reminder of that name
// on that date already in the list is not added again (status 1).
int addReminderCommand(const TerminalArguments& arguments);

// "--delete": deletes the reminders named exactly so (on the "--date" day when one is given)
// in one crash-safe rewrite of the list. None found is status 1; more than one is refused
// unless "--all" is given.
int deleteRemindersCommand(const TerminalArguments& arguments);
