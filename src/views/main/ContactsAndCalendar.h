#pragma once

#include <string>

class QAction;
class QMenu;
class QWidget;

// The File menu's contact import and calendar export: a file dialog, then the same import and
// export as the terminal commands, and a message box with the outcome.

// Asks for a vCard file and adds its dates to dataDir's reminder file; true when a file was
// chosen and held cards (the table then needs a reload).
bool importChosenContacts(QWidget* parent, const std::string& dataDir);
// Asks for a file name and writes every reminder to it as an iCalendar file.
void exportChosenCalendar(QWidget* parent, const std::string& dataDir);

// Offers the File menu's import and export items on a right click anywhere on the toolbar, where
// they are found while the menu bar is hidden. The menu belongs to the toolbar.
QMenu* addToolbarContextMenu(QWidget& toolbar, QAction& importContacts, QAction& exportCalendar);
