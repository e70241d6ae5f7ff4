#include "platform/TerminalConsole.h"

// A program started from a terminal writes to it already.
void useStartingConsole() {}
