#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Holds many short texts back to back in blocks of a fixed size, each known by the offset where
// it starts. A text never spans two blocks, and a block never moves, so growing the arena copies
// nothing and costs no more memory than the texts and the unused end of the last block.
class TextArena {
public:
    // The longest text one call may store.
    static constexpr std::size_t LongestText = 1024;

    // Stores the texts one after another and returns the offset of the first; the total length
    // may not exceed LongestText.
    std::uint32_t store(std::string_view first, std::string_view second = {},
                        std::string_view third = {});
    std::string_view text(std::uint32_t offset, std::size_t length) const;
    // Forgets every text; the blocks are kept for the next texts.
    void clear();

private:
    static constexpr unsigned BlockBits = 16;
    static constexpr std::size_t BlockSize = std::size_t{1} << BlockBits;
    // Offsets are 32 bits wide.
    static constexpr std::size_t MaxBlocks = std::size_t{1} << (32 - BlockBits);

    std::vector<std::vector<char>> m_blocks;
    std::size_t m_block = 0;  // the block being filled
    std::size_t m_used = 0;
};
