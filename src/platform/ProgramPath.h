#pragma once

#include <string>

// The running program file's real path.
std::string programFilePath();
// The program's folder with a trailing "/": where the reminder and settings files live.
std::string programDirectory();
// Makes the program act as if it were installed at path (tests run windows on temporary folders).
void overrideProgramFilePath(const std::string& path);
// The running program file's real path as the system gives it, one implementation per system;
// the empty text when the system cannot tell.
std::string systemProgramFilePath();
