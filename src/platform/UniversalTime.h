#pragma once

#include <ctime>

// The calendar fields of a moment in Coordinated Universal Time, read safely from any thread.
std::tm universalTime(std::time_t moment);
