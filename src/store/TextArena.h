#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Holds many short texts back to back in blocks of a fixed size, each known by the offset where
// it starts. A text never spans two blocks, and a block never moves, so growing the arena copies
// nothing and costs no more memory than the texts and the unused end of the last block.
class TextArena {
public:
    // The longest text one call may store.
    static constexpr std::size_t LongestText = 1024;

    TextArena() = default;
    TextArena(const TextArena& other);
    TextArena& operator=(const TextArena& other);
    // A moved-from arena is empty and may be used again.
    TextArena(TextArena&& other) noexcept;
    TextArena& operator=(TextArena&& other) noexcept;
    ~TextArena() = default;

    // Stores the texts one after another and returns the offset of the first; the total length
    // may not exceed LongestText.
    std::uint32_t store(std::string_view first, std::string_view second = {},
                        std::string_view third = {});
    std::string_view text(std::uint32_t offset, std::size_t length) const;
    // Makes room for texts of about this many bytes in all with one allocation. Memory the texts
    // do not reach is never touched, so a generous estimate costs address space only.
    void reserve(std::size_t bytes);
    // Forgets every text; the blocks are kept for the next texts.
    void clear();

private:
    static constexpr unsigned BlockBits = 16;
    static constexpr std::size_t BlockSize = std::size_t{1} << BlockBits;
    // Offsets are 32 bits wide.
    static constexpr std::size_t MaxBlocks = std::size_t{1} << (32 - BlockBits);

    void addBlocks(std::size_t count);

    std::vector<std::unique_ptr<char[]>> m_allocations;  // each one block or more
    std::vector<char*> m_blocks;
    std::size_t m_block = 0;  // the block being filled
    std::size_t m_used = 0;
};
