#include "platform/LargePages.h"

// Large pages on Windows need the "Lock pages in memory" right, which a user's program does not
// have; the block stays on small pages.
void adviseLargePages(void*, std::size_t) {}
