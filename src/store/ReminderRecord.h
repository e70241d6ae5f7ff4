#pragma once

#include <array>
#include <cstddef>
#include <string>

// The 82-byte record of the reminder file:
//   0      name length (0..50)
//   1..50  name
//   51     DateInfo length (0..30)
//   52..81 DateInfo
// Bytes of a field beyond its length are not significant.
inline constexpr std::size_t RecordSize = 82;
inline constexpr std::size_t NameCapacity = 50;
inline constexpr std::size_t DateInfoCapacity = 30;

using RecordBuffer = std::array<unsigned char, RecordSize>;

// Copies name and DateInfo into the buffer, each cut to its field at a character boundary.
void putReminder(RecordBuffer& buffer, const std::string& name, const std::string& dateInfo);
// The name field as UTF-8 text (a length byte above the field is cut to the field).
std::string recordName(const RecordBuffer& buffer);
// The name field's significant bytes as they are stored.
std::string recordNameBytes(const RecordBuffer& buffer);
// The DateInfo field as UTF-8 text.
std::string recordDateInfo(const RecordBuffer& buffer);
