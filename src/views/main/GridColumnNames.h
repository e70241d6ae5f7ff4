#pragma once

#include <QString>

// The name a screen reader gives a column of the reminder list, in the user's language; the
// columns that only hold sort keys and record data are named too, as assistive tools list them.
QString gridColumnName(int column);
