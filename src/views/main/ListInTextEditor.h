#pragma once

class ReminderTable;

// Writes the shown list to a private temporary text file and opens it with the desktop's text
// editor. The file stays for the editor to read; the system's temporary folder is cleared by the
// system.
void showListInTextEditor(const ReminderTable& table);
