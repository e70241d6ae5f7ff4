#include "store/HashOccurrences.h"

#include <algorithm>

#include "platform/LargePages.h"

namespace {

constexpr int FirstPlaceBits = 10;

// Whether a table of 2^placeBits places holds count hashes at most half full, so that a search
// mostly ends at its first place and within one cache line.
bool holds(int placeBits, std::size_t count) {
    return count * 2 <= std::size_t{1} << placeBits;
}

}  // namespace

void HashOccurrences::reserve(std::size_t hashes) {
    int placeBits = std::max(m_placeBits, FirstPlaceBits);
    while (!holds(placeBits, hashes)) {
        ++placeBits;
    }
    if (placeBits != m_placeBits) {
        resize(placeBits);
    }
}

void HashOccurrences::prefetch(std::uint64_t hash) const {
    if (m_places) {
        __builtin_prefetch(&m_places[firstPlaceOf(hash)]);
    }
}

std::uint32_t HashOccurrences::count(std::uint64_t hash) {
    if (hash == 0) {
        return m_zeroSeen++;
    }
    if (!holds(m_placeBits, m_used + 1)) {
        resize(m_places ? m_placeBits + 1 : FirstPlaceBits);
    }
    std::uint64_t& place = m_places[placeOf(hash)];
    if (place == hash) {
        return ++m_repeated[hash];
    }
    place = hash;
    ++m_used;
    return 0;
}

std::size_t HashOccurrences::firstPlaceOf(std::uint64_t hash) const {
    // Fibonacci hashing spreads hashes that differ in a few bits over the whole table.
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - m_placeBits));
}

std::size_t HashOccurrences::placeOf(std::uint64_t hash) const {
    const std::size_t mask = (std::size_t{1} << m_placeBits) - 1;
    std::size_t place = firstPlaceOf(hash);
    while (m_places[place] != 0 && m_places[place] != hash) {
        place = (place + 1) & mask;
    }
    return place;
}

void HashOccurrences::resize(int placeBits) {
    const std::size_t oldSize = m_places ? std::size_t{1} << m_placeBits : 0;
    const std::size_t size = std::size_t{1} << placeBits;
    const std::size_t bytes = size * sizeof(std::uint64_t);
    // A large table starts on a large page, so that all of it can be backed by them: a few page
    // faults instead of one for every 4 KiB.
    const std::size_t alignment = std::min(bytes, LargePageSize);
    decltype(m_places) places(
        static_cast<std::uint64_t*>(::operator new[](bytes, std::align_val_t{alignment})),
        FreePlaces{alignment});
    adviseLargePages(places.get(), bytes);
    std::fill_n(places.get(), size, 0);
    std::swap(m_places, places);
    m_placeBits = placeBits;
    for (std::size_t i = 0; i < oldSize; ++i) {
        if (places[i] != 0) {
            m_places[placeOf(places[i])] = places[i];
        }
    }
}
