#include "store/ReminderRecord.h"

#include <algorithm>
#include <string_view>

#include "store/TextEncoding.h"

namespace {

constexpr std::size_t NameLengthOffset = 0;
constexpr std::size_t DateInfoLengthOffset = NameLengthOffset + 1 + NameCapacity;

static_assert(DateInfoLengthOffset + 1 + DateInfoCapacity == RecordSize);

void putField(RecordBuffer& buffer, std::size_t lengthOffset, std::size_t capacity,
              const std::string& text) {
    const std::string cut = cutStoredText(text, capacity);
    buffer[lengthOffset] = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), buffer.begin() + lengthOffset + 1);
}

// A length byte above the field's capacity comes from a damaged record; reading stays inside
// the field.
std::string_view fieldBytes(const RecordBuffer& buffer, std::size_t lengthOffset,
                            std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(buffer[lengthOffset], capacity);
    const auto* first = reinterpret_cast<const char*>(buffer.data() + lengthOffset + 1);
    return {first, length};
}

std::string fieldText(const RecordBuffer& buffer, std::size_t lengthOffset, std::size_t capacity) {
    return storedTextToUtf8(fieldBytes(buffer, lengthOffset, capacity));
}

}  // namespace

void putReminder(RecordBuffer& buffer, const std::string& name, const std::string& dateInfo) {
    buffer.fill(0);
    putField(buffer, NameLengthOffset, NameCapacity, name);
    putField(buffer, DateInfoLengthOffset, DateInfoCapacity, dateInfo);
}

std::string recordName(const RecordBuffer& buffer) {
    return fieldText(buffer, NameLengthOffset, NameCapacity);
}

std::string recordNameBytes(const RecordBuffer& buffer) {
    return std::string(fieldBytes(buffer, NameLengthOffset, NameCapacity));
}

std::string recordDateInfo(const RecordBuffer& buffer) {
    return fieldText(buffer, DateInfoLengthOffset, DateInfoCapacity);
}
