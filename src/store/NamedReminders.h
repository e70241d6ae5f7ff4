#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/ReminderTable.h"

// The record numbers, in row order, of the reminders of a table whose name is name (compared
// byte for byte, as the list shows it) and, when day is given, whose date is day.
std::vector<long> recordsNamed(const ReminderTable& table, const std::string& name,
                               const std::optional<CalendarDate>& day);
