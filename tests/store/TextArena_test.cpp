/*
 * Stores texts of the greatest length in an arena, keeps each expected text beside the offset that
 * store returned, and reads them back by that offset after the arena has grown, been copied, moved
 * or cleared. An offset belongs to the contents it was made for, so the pairs are compared before
 * those are cleared.
 */
#include "store/TextArena.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct StoredText {
    std::uint32_t offset;
    std::string text;
};

// Texts of the longest length, each of its own letters, so that enough of them fill several
// blocks and a text cut at a block's end or overwritten by its neighbour shows.
std::vector<StoredText> storeLongTexts(TextArena& arena, int count) {
    std::vector<StoredText> stored;
    for (int index = 0; index < count; ++index) {
        std::string text(TextArena::LongestText, static_cast<char>('a' + index % 26));
        // Texts 26 apart share their filling letter, so the first byte tells them apart: index 0
        // begins with '0', index 26 with '6'.
        text.front() = static_cast<char>('0' + index % 10);
        const std::string_view whole(text);
        // The arena joins three parts into one text, so reading it back also checks the seams at
        // bytes 10 and 510.
        const std::uint32_t offset =
            arena.store(whole.substr(0, 10), whole.substr(10, 500), whole.substr(510));
        stored.push_back({offset, std::move(text)});
    }
    return stored;
}

// ASSERT_EQ leaves just this function: the first wrong text ends the comparison, while the calling
// test goes on.
void expectTexts(const TextArena& arena, const std::vector<StoredText>& stored) {
    for (const StoredText& entry : stored) {
        ASSERT_EQ(arena.text(entry.offset, entry.text.size()), entry.text);
    }
}

TEST(TextArena, KeepsEveryTextWholeAcrossBlocksWithOrWithoutRoomReserved) {
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{300} * TextArena::LongestText}) {
        TextArena arena;
        arena.reserve(reserved);
        const std::vector<StoredText> stored = storeLongTexts(arena, 300);
        expectTexts(arena, stored);
        EXPECT_EQ(arena.text(stored.back().offset, 0), "");
    }
}

TEST(TextArena, RejectsATextLongerThanTheLongest) {
    TextArena arena;
    const std::string longest(TextArena::LongestText, 'x');
    EXPECT_NO_THROW(arena.store(longest));
    // The limit holds for the joined parts, not for each one.
    EXPECT_THROW(arena.store(longest, "y"), std::length_error);
}

TEST(TextArena, ACopyHoldsItsOwnTextsAndAMovedFromArenaStartsAgain) {
    TextArena original;
    const std::vector<StoredText> stored = storeLongTexts(original, 150);

    TextArena copy(original);
    original.clear();
    storeLongTexts(original, 150);  // overwrites the original's blocks with other texts
    expectTexts(copy, stored);

    TextArena assigned;
    storeLongTexts(assigned, 3);
    assigned = copy;
    expectTexts(assigned, stored);

    TextArena moved(std::move(copy));
    expectTexts(moved, stored);
    const std::uint32_t offset = copy.store("again");  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(copy.text(offset, 5), "again");
}

TEST(TextArena, ClearStartsAgainAtTheFirstBlock) {
    TextArena arena;
    const std::vector<StoredText> first = storeLongTexts(arena, 100);
    arena.clear();
    const std::vector<StoredText> second = storeLongTexts(arena, 100);
    EXPECT_EQ(second.front().offset, first.front().offset);
    expectTexts(arena, second);
}

}  // namespace
