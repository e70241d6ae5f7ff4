#pragma once

// The program's life: the single-instance guard, the windows, the message loop. Returns the
// process's exit code, 0 on every path of a window run; a command line of terminal commands
// runs those instead, without a window, and a start without a display ends with status 2.
int runProgram(int argc, char** argv);
