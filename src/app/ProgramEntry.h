#pragma once

// The program's life: the single-instance guard, the windows, the message loop. Returns the
// process's exit code, 0 on every path.
int runProgram(int argc, char** argv);
