/*
 * Packs texts end to end into equal blocks and names each by a 32-bit offset that combines block
 * number and place in the block. store appends at m_block and m_used; text turns an offset, with
 * the length the caller has kept, back into a view. Growing adds blocks without moving the old
 * ones, so views outlast later stores, but not a clear followed by new texts.
 */
#include "store/TextArena.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/LargePages.h"

namespace {

// A room this large is advised onto large pages. Below it the texts stay on small pages, where
// the part of the room they do not fill is never made resident; above it, the one large page
// that the texts fill in part adds little to the memory they take.
constexpr std::size_t LargePagedRoom = std::size_t{16} << 20;

}  // namespace

TextArena::TextArena(const TextArena& other) : m_block(other.m_block), m_used(other.m_used) {
    if (other.m_blocks.empty()) {
        return;
    }
    // Block numbers stay the same, so offsets taken from other also work in the copy; its spare
    // blocks are not copied.
    addBlocks(other.m_block + 1);
    for (std::size_t block = 0; block <= other.m_block; ++block) {
        std::memcpy(m_blocks[block], other.m_blocks[block],
                    block == other.m_block ? other.m_used : BlockSize);
    }
}

TextArena& TextArena::operator=(const TextArena& other) {
    if (this != &other) {
        *this = TextArena(other);
    }
    return *this;
}

// The source is left empty with its position at 0, so it can store again.
TextArena::TextArena(TextArena&& other) noexcept
    : m_allocations(std::exchange(other.m_allocations, {})),
      m_blocks(std::exchange(other.m_blocks, {})),
      m_block(std::exchange(other.m_block, 0)),
      m_used(std::exchange(other.m_used, 0)) {}

TextArena& TextArena::operator=(TextArena&& other) noexcept {
    if (this != &other) {
        m_allocations = std::exchange(other.m_allocations, {});
        m_blocks = std::exchange(other.m_blocks, {});
        m_block = std::exchange(other.m_block, 0);
        m_used = std::exchange(other.m_used, 0);
    }
    return *this;
}

std::uint32_t TextArena::store(std::string_view first, std::string_view second,
                               std::string_view third) {
    const std::size_t length = first.size() + second.size() + third.size();
    if (length > LongestText) {
        throw std::length_error("text too long for the arena");
    }
    if (m_blocks.empty()) {
        addBlocks(1);
    }
    // A text never spans two blocks, since text returns one contiguous view; the rest of the old
    // block stays unused.
    if (m_used + length > BlockSize) {
        if (m_block + 1 == MaxBlocks) {
            throw std::length_error("too many texts for the arena");
        }
        ++m_block;
        m_used = 0;
        // After reserve or clear the next block may already be there.
        if (m_block == m_blocks.size()) {
            addBlocks(1);
        }
    }
    char* place = m_blocks[m_block] + m_used;
    std::copy(first.begin(), first.end(), place);
    std::copy(second.begin(), second.end(), place + first.size());
    std::copy(third.begin(), third.end(), place + first.size() + second.size());
    const auto offset = static_cast<std::uint32_t>((m_block << BlockBits) + m_used);
    m_used += length;
    return offset;
}

std::string_view TextArena::text(std::uint32_t offset, std::size_t length) const {
    // An empty text stored when a block is exactly full gets an offset past that block, so no
    // block is looked up.
    if (length == 0) {
        return {};
    }
    return {m_blocks[offset >> BlockBits] + (offset & (BlockSize - 1)), length};
}

void TextArena::reserve(std::size_t bytes) {
    // Rounded up, plus one because the current block, counted as spare, may be partly filled: 2.5
    // blocks of text ask for 4.
    const std::size_t wanted = std::min((bytes + BlockSize - 1) / BlockSize + 1, MaxBlocks);
    const std::size_t spare = m_blocks.size() - m_block;
    if (wanted > spare) {
        addBlocks(wanted - spare);
    }
}

// Keeps the blocks for reuse; old offsets then lead to whatever is stored next.
void TextArena::clear() {
    m_block = 0;
    m_used = 0;
}

void TextArena::addBlocks(std::size_t count) {
    count = std::min(count, MaxBlocks - m_blocks.size());
    if (count == 0) {
        return;
    }
    const std::size_t size = count * BlockSize;
    // Left unset: a page the texts never reach stays untouched.
    auto allocation = std::make_unique_for_overwrite<char[]>(size);
    if (size >= LargePagedRoom) {
        adviseLargePages(allocation.get(), size);
    }
    for (std::size_t block = 0; block < count; ++block) {
        m_blocks.push_back(allocation.get() + block * BlockSize);
    }
    // Moving the owner leaves the characters in place, so the pointers in m_blocks stay valid.
    m_allocations.push_back(std::move(allocation));
}
