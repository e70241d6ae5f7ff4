#pragma once

#include <string>

// The Help menu's text: the keys of the main window, where the contact import and the calendar
// export are, and where the program keeps its files.
std::string helpText(const std::string& dataDir);
