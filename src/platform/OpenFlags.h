#pragma once

// Open flags for what each system spells its own way, for the opens of FileSystemCalls. They are
// 0 where the system needs no flag: Windows hands no opened file to a program this one starts,
// and follows links for every program alike.

// Keeps the descriptor from the programs that this one starts.
extern const int OpenNotInherited;
// Refuses a symbolic link at the path itself.
extern const int OpenNoLink;
// Returns at once from the open of a FIFO or a device instead of waiting for its other end, and
// never makes a terminal the program's own; the open file is then checked to be a regular file.
extern const int OpenNoWait;
