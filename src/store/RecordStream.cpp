/*
 * Walks the open file from its position to its last whole record, one block at a time, and hands
 * each record's number and fields to the visit.
 */
#include "store/RecordStream.h"

#include <algorithm>
#include <vector>

namespace {

constexpr long RecordsPerBlock = 1024;

}  // namespace

void forEachRecord(ReminderFile& file,
                   const std::function<void(long recordNumber, const RecordFields&)>& visit) {
    RecordReader reader;
    const long count = file.sizeInRecords();
    // From position 0, 2500 records come as blocks of 1024, 1024 and 452.
    for (long first = file.position(); first < count; first += RecordsPerBlock) {
        const std::vector<unsigned char> block =
            file.readBlock(std::min(RecordsPerBlock, count - first));
        for (std::size_t offset = 0; offset < block.size(); offset += RecordSize) {
            visit(first + static_cast<long>(offset / RecordSize), reader.read(&block[offset]));
        }
    }
}
