#pragma once

#include <functional>

#include "store/ReminderFile.h"
#include "store/ReminderRecord.h"

// Hands every record of the open file, from its position to its end, to visit with its record
// number. The file is read a block of records at a time: few read calls, and memory that does not
// grow with the file. The fields are valid only during the call.
void forEachRecord(ReminderFile& file,
                   const std::function<void(long recordNumber, const RecordFields&)>& visit);
