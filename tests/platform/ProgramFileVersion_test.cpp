/*
 * Checks GetFileVersionText, which reads a four-part version from a note in an ELF file and gives
 * the empty text when there is none. One test reads the built program. The others write small
 * files, many of them laid out by ElfFixture: notes are added first, then bytes() puts the headers
 * in front of them.
 */
#include "platform/ProgramFileVersion.h"

#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ProgramPath.h"
#include "support/TempDir.h"

namespace {

// A minimal ELF file of either class and byte order: a header, a section table of a null entry
// and one note section, and the notes. Built by hand so the reader is checked against the file
// format rather than against the compiler's own output.
class ElfFixture {
public:
    ElfFixture(bool wide, bool bigEndian) : m_wide(wide), m_bigEndian(bigEndian) {}

    void addNote(const std::string& owner, std::uint32_t type, std::uint32_t first,
                 std::uint32_t second) {
        // The name size counts the closing zero but not the padding; the 8 below is the size of
        // the two version words.
        put(m_notes, owner.size() + 1, 4);
        put(m_notes, 8, 4);
        put(m_notes, type, 4);
        m_notes += owner;
        // Adds the closing zero and rounds up to a multiple of 4. A first note of GNU stands at 12
        // + 3 = 15 bytes and grows to 16.
        m_notes.resize((m_notes.size() + 1 + 3) / 4 * 4, '\0');
        put(m_notes, first, 4);
        put(m_notes, second, 4);
    }

    std::string bytes() const {
        const std::size_t headerSize = 64;
        const std::size_t entrySize = m_wide ? 64 : 40;
        // The literal is split because the E would otherwise be read as another hex digit of the
        // escape.
        std::string header =
            "\x7f"
            "ELF";
        header += static_cast<char>(m_wide ? 2 : 1);
        header += static_cast<char>(m_bigEndian ? 2 : 1);
        // Each resize fills with zeros up to the next field that matters: here the offset of the
        // section table, then its entry size and count.
        header.resize(m_wide ? 0x28 : 0x20, '\0');
        put(header, headerSize, m_wide ? 8 : 4);
        header.resize(m_wide ? 0x3a : 0x2e, '\0');
        put(header, entrySize, 2);
        put(header, 2, 2);
        header.resize(headerSize, '\0');

        std::string table(entrySize, '\0');  // the null section
        std::string note;
        put(note, 1, 4);               // name offset
        put(note, 7, 4);               // note section type
        put(note, 2, m_wide ? 8 : 4);  // flags
        put(note, 0, m_wide ? 8 : 4);  // address
        // The notes follow both table entries: at 64 + 2 * 64 = 192 in the wide class and 64 + 2 *
        // 40 = 144 in the other.
        put(note, headerSize + 2 * entrySize, m_wide ? 8 : 4);
        put(note, m_notes.size(), m_wide ? 8 : 4);
        note.resize(entrySize, '\0');
        return header + table + note + m_notes;
    }

private:
    void put(std::string& bytes, std::uint64_t value, std::size_t size) const {
        for (std::size_t i = 0; i < size; ++i) {
            // Big-endian puts the highest byte first: 0x0102 in two bytes uses shifts 8 and 0 and
            // gives 01 02, little-endian gives 02 01.
            const std::size_t shift = 8 * (m_bigEndian ? size - 1 - i : i);
            bytes += static_cast<char>((value >> shift) & 0xff);
        }
    }

    bool m_wide;
    bool m_bigEndian;
    std::string m_notes;
};

TEST(ProgramFileVersion, TheBuiltProgramCarriesTheProjectVersion) {
    EXPECT_EQ(GetFileVersionText(TERVALO_BINARY), "1.1.3.0");
}

TEST(ProgramFileVersion, FilesWithoutTheVersionGiveTheEmptyText) {
    TempDir dir;
    writeWholeFile(dir.file("notes.txt"), "not a program\n");
    std::string programStart(40, '\0');
    std::ifstream(TERVALO_BINARY, std::ios::binary).read(programStart.data(), 40);
    writeWholeFile(dir.file("cut"), programStart);
    ElfFixture foreignNote(true, false);
    // This note has the type of the real one, so only its owner tells them apart.
    foreignNote.addNote("GNU", 1, 0x00010001, 0x00030000);
    writeWholeFile(dir.file("foreign"), foreignNote.bytes());

    EXPECT_EQ(GetFileVersionText(programFilePath()), "");  // this test program has no note
    EXPECT_EQ(GetFileVersionText(dir.file("missing")), "");
    EXPECT_EQ(GetFileVersionText(dir.path()), "");
    EXPECT_EQ(GetFileVersionText(dir.file("notes.txt")), "");
    EXPECT_EQ(GetFileVersionText(dir.file("cut")), "");
    EXPECT_EQ(GetFileVersionText(dir.file("foreign")), "");
}

TEST(ProgramFileVersion, ReadsEveryClassAndByteOrder) {
    TempDir dir;
    for (const bool wide : {true, false}) {
        for (const bool bigEndian : {true, false}) {
            ElfFixture elf(wide, bigEndian);
            // A foreign note comes first, so the reader has to step over it to reach the version.
            elf.addNote("GNU", 1, 7, 7);
            // Each word holds two parts, the upper 16 bits first: 2 and 10, then 300 and 65535,
            // the largest that fits.
            elf.addNote("Tervalo", 1, (2u << 16) | 10u, (300u << 16) | 65535u);
            writeWholeFile(dir.file("program"), elf.bytes());
            EXPECT_EQ(GetFileVersionText(dir.file("program")), "2.10.300.65535")
                << "wide " << wide << ", big-endian " << bigEndian;
        }
    }
}

}  // namespace
