#include "platform/FreedMemory.h"

#include <malloc.h>

namespace {

// Blocks below this come from the heap, where freeing keeps them; larger ones are mapped apart
// and given back when freed. It is the largest that the allocator would come to by itself.
constexpr int HeapBlockLimit = 32 << 20;
// The heap's free end is given back once it grows beyond this.
constexpr int KeptFreeEnd = 128 << 20;

}  // namespace

void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, KeptFreeEnd);
}
