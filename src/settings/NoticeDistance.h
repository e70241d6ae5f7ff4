#pragma once

#include "settings/SettingsFile.h"

// How many days ahead the first notice of a coming date is given: the farthest of the days
// ahead, 0 when none is asked for.
int firstNoticeDistance(const SettingsFile& settings);
