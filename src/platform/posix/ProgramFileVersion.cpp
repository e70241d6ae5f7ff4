/*
 * Finds the version that a program carries in an ELF note and turns it into four dotted numbers.
 * GetFileVersionText makes a reader for the path; versionWords takes the file's width and byte
 * order from the header, then walks the section table and hands the note sections to versionIn,
 * which searches their notes. The header has to be decoded first, since word and the field offsets
 * depend on the two flags it sets. A file that cannot be opened, parsed or matched yields an empty
 * text.
 */
#include "platform/ProgramFileVersion.h"

#include "platform/ProgramVersionNote.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using VersionWords = std::array<std::uint32_t, 2>;

constexpr unsigned char ElfMagic[] = {0x7f, 'E', 'L', 'F'};
constexpr std::uint32_t noteSectionType = 7;
// Note sections are small; a larger one is not ours and is not read.
constexpr std::uint64_t noteSectionLimit = 1 << 20;
constexpr std::uint64_t sectionCountLimit = 1 << 20;

// Reads the ELF file's section table and note sections, with every offset checked against the
// bytes actually read, so a damaged or foreign file gives no answer rather than a wrong one.
class ElfNoteReader {
public:
    explicit ElfNoteReader(const std::string& path) : m_file(path, std::ios::binary) {}

    // The note's two words, the more significant one first.
    std::optional<VersionWords> versionWords() {
        // 64 bytes is the 64-bit ELF header, the larger of the two kinds, so the fields of either
        // can be taken from this one read.
        const auto header = read(0, 64);
        if (!header || std::memcmp(header->data(), ElfMagic, sizeof ElfMagic) != 0) {
            return std::nullopt;
        }
        // Bytes 4 and 5 give the class and the byte order, where 2 means 64-bit and big-endian. A
        // class other than 1 or 2 is refused; a byte order other than 2 is read as little-endian.
        m_wide = (*header)[4] == 2;
        m_bigEndian = (*header)[5] == 2;
        if (!m_wide && (*header)[4] != 1) {
            return std::nullopt;
        }
        const std::uint64_t tableOffset = m_wide ? word(*header, 0x28, 8) : word(*header, 0x20, 4);
        const std::uint64_t entrySize = word(*header, m_wide ? 0x3a : 0x2e, 2);
        std::uint64_t count = word(*header, m_wide ? 0x3c : 0x30, 2);
        // The limits are the end of the furthest entry field used, the alignment: 0x30 + 8 and
        // 0x20 + 4. word does not check its range, so a shorter entry would be read past its end.
        if (tableOffset == 0 || entrySize < (m_wide ? 0x38u : 0x24u)) {
            return std::nullopt;
        }
        if (count == 0) {  // many sections: the real count stands in the first entry's size
            const auto first = read(tableOffset, entrySize);
            count = first ? sectionSize(*first) : 0;
        }
        // The count can come from the file's own 64-bit field, so the cap keeps a damaged one from
        // driving the loop almost endlessly.
        count = std::min(count, sectionCountLimit);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto entry = read(tableOffset + i * entrySize, entrySize);
            if (!entry) {
                return std::nullopt;
            }
            if (word(*entry, 4, 4) == noteSectionType) {
                // A note section that is too large, damaged or without the version does not end
                // the search; a later one may still have it.
                if (auto words = versionIn(*entry)) {
                    return words;
                }
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::vector<unsigned char>> read(std::uint64_t offset, std::uint64_t size) {
        std::vector<unsigned char> bytes(size);
        // A failed read leaves the stream refusing further seeks and reads. Clearing it lets the
        // search go on after a note section that could not be read.
        m_file.clear();
        m_file.seekg(static_cast<std::streamoff>(offset));
        if (!m_file.read(reinterpret_cast<char*>(bytes.data()),
                         static_cast<std::streamsize>(size))) {
            return std::nullopt;
        }
        return bytes;
    }

    std::uint64_t word(const std::vector<unsigned char>& bytes, std::size_t at,
                       std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Bytes are taken from the most significant down, so little-endian runs backwards. The
            // bytes 34 12 give 0x1234 in a little-endian file and 0x3412 in a big-endian one.
            const unsigned char byte = bytes[m_bigEndian ? at + i : at + size - 1 - i];
            value = (value << 8) | byte;
        }
        return value;
    }

    std::uint64_t sectionSize(const std::vector<unsigned char>& entry) const {
        return m_wide ? word(entry, 0x20, 8) : word(entry, 0x14, 4);
    }

    std::optional<VersionWords> versionIn(const std::vector<unsigned char>& entry) {
        const std::uint64_t offset = m_wide ? word(entry, 0x18, 8) : word(entry, 0x10, 4);
        const std::uint64_t size = sectionSize(entry);
        const std::uint64_t alignment = m_wide ? word(entry, 0x30, 8) : word(entry, 0x20, 4);
        if (size > noteSectionLimit) {
            return std::nullopt;
        }
        const auto notes = read(offset, size);
        if (!notes) {
            return std::nullopt;
        }
        const std::uint64_t padding = alignment == 8 ? 8 : 4;
        const auto padded = [padding](std::uint64_t n) {
            // Rounds up to a multiple of the padding: with 4, a size of 5 becomes 8 / 4 * 4 = 8,
            // and 8 stays 8.
            return (n + padding - 1) / padding * padding;
        };
        std::uint64_t at = 0;
        // A note opens with three 4-byte fields, so fewer than 12 bytes left cannot hold another.
        // Each round moves at forward by at least those 12, which ends the loop.
        while (at + 12 <= size) {
            const std::uint64_t ownerSize = word(*notes, at, 4);
            const std::uint64_t descriptionSize = word(*notes, at + 4, 4);
            const std::uint64_t type = word(*notes, at + 8, 4);
            const std::uint64_t ownerAt = at + 12;
            const std::uint64_t descriptionAt = ownerAt + padded(ownerSize);
            // The sizes are 32-bit values added in 64 bits, so the sums cannot wrap. Padding after
            // the description is not required to fit, so the last note may lack it.
            if (ownerSize > size || descriptionSize > size ||
                descriptionAt + descriptionSize > size) {
                return std::nullopt;
            }
            if (type == ProgramVersionNote::type &&
                ownerSize == sizeof(ProgramVersionNote::owner) &&
                std::memcmp(notes->data() + ownerAt, ProgramVersionNote::owner, ownerSize) == 0 &&
                descriptionSize == 8) {
                return VersionWords{static_cast<std::uint32_t>(word(*notes, descriptionAt, 4)),
                                    static_cast<std::uint32_t>(word(*notes, descriptionAt + 4, 4))};
            }
            at = descriptionAt + padded(descriptionSize);
        }
        return std::nullopt;
    }

    std::ifstream m_file;
    bool m_wide = true;
    bool m_bigEndian = false;
};

}  // namespace

std::string GetFileVersionText(const std::string& path) {
    const auto words = ElfNoteReader(path).versionWords();
    if (!words) {
        return {};
    }
    char text[24];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", (*words)[0] >> 16, (*words)[0] & 0xffffu,
                  (*words)[1] >> 16, (*words)[1] & 0xffffu);
    return text;
}
