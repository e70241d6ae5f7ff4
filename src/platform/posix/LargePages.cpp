#include "platform/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

void adviseLargePages(void* start, std::size_t length) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + LargePageSize - 1) & ~(LargePageSize - 1);
    const std::uintptr_t end = (begin + length) & ~(LargePageSize - 1);
    if (first < end) {
        // A refusal (a kernel without transparent huge pages, say) leaves the block on small
        // pages, which is only slower.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}
