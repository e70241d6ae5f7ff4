#pragma once

#include <functional>

// Runs a terminal command that writes the reminder file while holding the lock of a running
// window, which holds the file open and would neither show nor keep the change. Before the
// command, the scratch files of a write that was cut short are removed and an old text list is
// converted. Returns the command's exit status; 2, with the reason on standard error, when
// Tervalo runs or the lock cannot be taken.
int runAsOnlyListWriter(const std::function<int()>& command);
