/*
 * Converts the list in the data folder and prints the report on standard error, unless it is
 * empty.
 */
#include "app/ListBeforeCommand.h"

#include <iostream>

#include "platform/DataFolder.h"
#include "store/CommandListCheck.h"

void convertListBeforeTerminalCommand() {
    const std::string done = convertListBeforeCommand(dataDirectory());
    if (!done.empty()) {
        std::cerr << "tervalo: " << done << '\n';
    }
}
