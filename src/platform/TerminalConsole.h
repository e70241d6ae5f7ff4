#pragma once

// Makes the terminal commands print where the program was started from. A window program on
// Windows has no console of its own: it writes to the console of the command line that started
// it, unless its output is sent elsewhere already. Text written to a console through std::cout and
// std::cerr shows in any code page; sent to a file or a pipe it stays UTF-8.
void useStartingConsole();
