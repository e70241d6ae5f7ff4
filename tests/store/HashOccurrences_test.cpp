#include "store/HashOccurrences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

// Hashes that crowd into few places of the table (equal high bits, and 0, which marks a free
// place), each arriving several times, interleaved, through many growths of the table.
TEST(HashOccurrencesTest, CountsEveryHashsArrivalsThroughGrowth) {
    std::vector<std::uint64_t> hashes{0, 1, ~std::uint64_t{0}};
    for (std::uint64_t i = 0; i < 20000; ++i) {
        hashes.push_back(i << 40);
        hashes.push_back(i * 0x9E3779B97F4A7C15ull);
    }
    for (const bool reserved : {false, true}) {
        HashOccurrences occurrences;
        if (reserved) {
            occurrences.reserve(hashes.size());
        }
        std::map<std::uint64_t, std::uint32_t> expected;
        for (int round = 0; round < 3; ++round) {
            for (const std::uint64_t hash : hashes) {
                ASSERT_EQ(occurrences.count(hash), expected[hash]++) << hash << " " << reserved;
            }
        }
    }
}

}  // namespace
