#pragma once

#include <functional>

// Turns SIGTERM, SIGHUP and SIGINT (a log-out, a kill, Ctrl+C in a terminal) into a call on the
// user-interface thread, so the program closes as if the user had chosen to exit.
void onTerminationSignal(std::function<void()> handler);
