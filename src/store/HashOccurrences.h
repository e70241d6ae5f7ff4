#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <unordered_map>

// Counts how often each 64-bit hash came before: a hash's first arrival is 0, its second 1 and so
// on. Nearly every hash of a list arrives once, so the table holds the hashes alone, eight bytes
// a place, and the counts of the few that come again apart.
class HashOccurrences {
public:
    // Makes room for the hashes of a list of this length at once.
    void reserve(std::size_t hashes);
    // Starts fetching the memory where hash is looked up, so that a count of it a little later
    // need not wait for it.
    void prefetch(std::uint64_t hash) const;
    // How many times hash came before this call.
    std::uint32_t count(std::uint64_t hash);

private:
    struct FreePlaces {
        std::size_t alignment;
        void operator()(std::uint64_t* places) const {
            ::operator delete[](places, std::align_val_t{alignment});
        }
    };

    std::size_t firstPlaceOf(std::uint64_t hash) const;
    // The place of hash in the open-addressed table, or the free place where it goes.
    std::size_t placeOf(std::uint64_t hash) const;
    void resize(int placeBits);

    // 0 marks a free place; the hash 0 is counted apart.
    std::unique_ptr<std::uint64_t[], FreePlaces> m_places{nullptr,
                                                          FreePlaces{alignof(std::uint64_t)}};
    int m_placeBits = 0;
    std::size_t m_used = 0;
    std::uint32_t m_zeroSeen = 0;
    std::unordered_map<std::uint64_t, std::uint32_t> m_repeated;
};
