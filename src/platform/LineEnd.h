#pragma once

#include <string>

// The line end that the desktop's text programs expect in pasted or saved text: a line feed
// here, a carriage return and line feed on Windows.
std::string textLineEnd();
