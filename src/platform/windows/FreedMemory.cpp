#include "platform/FreedMemory.h"

// The Windows heap keeps freed blocks for reuse by itself.
void keepFreedMemoryForReuse() {}
