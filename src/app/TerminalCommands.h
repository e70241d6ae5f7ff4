#pragma once

#include <string>
#include <vector>

#include "text/UiText.h"

// The commands that run from a terminal without a display: any argument that starts with "--",
// and "-h" or "-help", makes the run one of these, and no window or other GUI object is created.
bool isTerminalCommandLine(const std::vector<std::string>& arguments);

// Runs the command line (the arguments after the program's name) and returns the exit status:
// 0 done, 1 nothing to do ("--upcoming" or "--import-vcard" found nothing, "--add" found the
// reminder already listed, "--delete" found no such reminder), 2 an error or a refusal (its
// message on standard error).
int runTerminalCommands(const std::vector<std::string>& arguments);

// What a start without a display says on standard error before it ends with status 2.
inline constexpr const char* NoDisplayNotice =
    UI_TEXT_NOOP("TerminalCommands", "no display; terminal commands: tervalo --help");
