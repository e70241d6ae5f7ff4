#pragma once

// Keeps the memory that large blocks free for the next blocks of their size, instead of giving
// it back to the system at once. A large list's sorts and reloads take and free blocks of a few
// megabytes each time; given back, every new block costs a page fault on each of its pages. The
// memory kept is at most what the process once used at the same time, so the peak stays the
// same.
void keepFreedMemoryForReuse();
