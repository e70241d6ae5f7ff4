#pragma once

// The window library: the whole program with its toolkit, loaded by the program file for every
// command line that it does not answer itself.

// The name under which the program file looks the entry up.
inline constexpr const char* WindowLibraryEntryName = "tervaloRunProgram";

// Runs the program as runProgram does.
extern "C" int tervaloRunProgram(int argc, char** argv);
