#pragma once

#include <string>
#include <vector>

// The program's command-line arguments after its own name, as UTF-8 whatever the system's code
// page: file names with letters of any script reach the program whole.
std::vector<std::string> programArguments(int argc, char** argv);
