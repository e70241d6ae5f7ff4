#include "app/ProgramEntry.h"

// The Windows program is one file; the Linux program file starts in app/posix/main.cpp.
int main(int argc, char** argv) {
    return runProgram(argc, argv);
}
