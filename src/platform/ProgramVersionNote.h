#pragma once

#include <cstdint>

// The program's version travels in the executable as an ELF note of our own: owner "Tervalo",
// type 1, and two 32-bit words in the file's byte order, the more significant one first
// (major << 16 | minor, release << 16 | build).
namespace ProgramVersionNote {

inline constexpr char owner[] = "Tervalo";
inline constexpr std::uint32_t type = 1;

struct Layout {
    std::uint32_t ownerSize;
    std::uint32_t descriptionSize;
    std::uint32_t type;
    char owner[8];
    std::uint32_t mostSignificant;
    std::uint32_t leastSignificant;
};

}  // namespace ProgramVersionNote
