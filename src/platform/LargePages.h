#pragma once

#include <cstddef>

// The size of the large pages that adviseLargePages asks for, and the alignment a block needs
// for all of it to be backed by them.
inline constexpr std::size_t LargePageSize = std::size_t{2} << 20;

// Tells the system that a large block is about to be filled as a whole, so that it may back the
// block with large pages: a list of a million reminders then takes a few hundred page faults
// instead of thousands, and fewer address translations. Only the whole large pages inside the
// block are advised, so no memory outside it is ever made resident. Where the system cannot do
// this, nothing happens; the advice never changes what the memory holds.
void adviseLargePages(void* start, std::size_t length);
