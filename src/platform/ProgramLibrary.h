#pragma once

// The window program lives in a library of its own beside the program file, so that a terminal
// command that needs no toolkit starts without loading it.

// Loads the library found by its bare file name through the program's own library path, and runs
// its entry, an extern "C" function taking (argc, argv); returns the entry's status. When the
// library or the entry cannot be found it says why on standard error and returns 2.
int runProgramLibrary(const char* library, const char* entry, int argc, char** argv);
