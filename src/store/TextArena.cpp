#include "store/TextArena.h"

#include <algorithm>
#include <stdexcept>

std::uint32_t TextArena::store(std::string_view first, std::string_view second,
                               std::string_view third) {
    const std::size_t length = first.size() + second.size() + third.size();
    if (length > LongestText) {
        throw std::length_error("text too long for the arena");
    }
    if (m_blocks.empty()) {
        m_blocks.emplace_back(BlockSize);
    }
    if (m_used + length > BlockSize) {
        if (m_block + 1 == MaxBlocks) {
            throw std::length_error("too many texts for the arena");
        }
        ++m_block;
        m_used = 0;
        if (m_block == m_blocks.size()) {
            m_blocks.emplace_back(BlockSize);
        }
    }
    char* place = m_blocks[m_block].data() + m_used;
    std::copy(first.begin(), first.end(), place);
    std::copy(second.begin(), second.end(), place + first.size());
    std::copy(third.begin(), third.end(), place + first.size() + second.size());
    const auto offset = static_cast<std::uint32_t>((m_block << BlockBits) + m_used);
    m_used += length;
    return offset;
}

std::string_view TextArena::text(std::uint32_t offset, std::size_t length) const {
    if (length == 0) {
        return {};
    }
    return {m_blocks[offset >> BlockBits].data() + (offset & (BlockSize - 1)), length};
}

void TextArena::clear() {
    m_block = 0;
    m_used = 0;
}
