#pragma once

#include <functional>

// Turns SIGTERM, SIGHUP and SIGINT (a log-out, a kill, Ctrl+C in a terminal) into a call on the
// user-interface thread, so the program closes as if the user had chosen to exit. A signal always
// ends the program: when the thread is stuck and the program has not ended within grace seconds
// of the signal, or when a second signal comes, the process ends at once by that signal.
void onTerminationSignal(std::function<void()> handler, unsigned graceSeconds);
