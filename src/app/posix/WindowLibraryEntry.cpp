/*
 * Forwards the window library's exported entry to runProgram and returns its status.
 */
#include "app/posix/WindowLibrary.h"

#include "app/ProgramEntry.h"

int tervaloRunProgram(int argc, char** argv) {
    return runProgram(argc, argv);
}
