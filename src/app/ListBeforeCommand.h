#pragma once

// Converts an old text list in the data folder before a terminal command reads or writes it, and
// tells a conversion on standard error. Throws FileError, naming the file and saying what to do,
// when the list is a text that cannot be read as records (see convertListBeforeCommand).
void convertListBeforeTerminalCommand();
