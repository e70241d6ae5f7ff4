#pragma once

#include <functional>

// Turns SIGTERM, SIGHUP and SIGINT (a log-out, a kill, Ctrl+C in a terminal) into a call on the
// user-interface thread, so the program closes as if the user had chosen to exit. A signal always
// ends the program: when the thread is stuck and has not taken the signal within graceSeconds,
// the process ends by the signal, and a second signal ends it at once.
void onTerminationSignal(std::function<void()> handler, unsigned graceSeconds);
