#pragma once

// Gives the running program its id (ApplicationId) before its first window shows, so that the
// desktop ties its windows and notifications to its menu entry: the desktop entry of that name
// on Linux, the Start-menu shortcut of that AppUserModelID on Windows.
void declareApplicationId();
