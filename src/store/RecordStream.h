#pragma once

#include <algorithm>
#include <vector>

#include "store/ReminderFile.h"
#include "store/ReminderRecord.h"

// How many records one read of a record stream takes.
inline constexpr long RecordsPerBlock = 1024;

// Hands every record of the open file, from its position to its end, to visit(recordNumber,
// fields). The file is read a block of records at a time into one buffer: few read calls, and
// memory that does not grow with the file. The fields are valid only during the call. (A
// template, so that the visit of every record is a direct call.)
template <typename Visit>
void forEachRecord(ReminderFile& file, Visit&& visit) {
    RecordReader reader;
    std::vector<unsigned char> block;
    const long count = file.sizeInRecords();
    for (long first = file.position(); first < count; first += RecordsPerBlock) {
        file.readBlock(std::min(RecordsPerBlock, count - first), block);
        for (std::size_t offset = 0; offset < block.size(); offset += RecordSize) {
            visit(first + static_cast<long>(offset / RecordSize), reader.read(&block[offset]));
        }
    }
}
