#pragma once

#include <string>

// The date field's mask for a format, e.g. "!99/99/9999;1;_" for dd/MM/yyyy.
std::string buildDateMask(const std::string& format, char separator);
