#pragma once

#include <algorithm>
#include <string>

#include "store/ReminderRecord.h"

// The 82 bytes of a reminder record, laid out by hand so that fixtures do not depend on the
// writer under test: length byte, name padded with zeros to 50, length byte, DateInfo padded to 30.
inline std::string recordBytes(const std::string& name, const std::string& dateInfo) {
    std::string bytes;
    bytes += static_cast<char>(name.size());
    bytes += name;
    bytes.resize(51, '\0');
    bytes += static_cast<char>(dateInfo.size());
    bytes += dateInfo;
    bytes.resize(82, '\0');
    return bytes;
}

// Record bytes in the buffer that a read of the file fills.
inline RecordBuffer recordBuffer(const std::string& bytes) {
    RecordBuffer buffer{};
    std::copy(bytes.begin(), bytes.begin() + static_cast<long>(std::min(bytes.size(), RecordSize)),
              buffer.begin());
    return buffer;
}
