/*
 * Wraps a command in the steps that make it the sole writer of the reminder file: take the lock,
 * clear scratch files, convert an old list, then run the command and pass its status on.
 */
#include "app/ListWriterLock.h"

#include <iostream>

#include "app/ListBeforeCommand.h"
#include "platform/ApplicationTitle.h"
#include "platform/DataFolder.h"
#include "platform/SingleInstanceLock.h"
#include "store/ReminderLoader.h"
#include "text/UiText.h"

namespace {

constexpr int Failed = 2;

}  // namespace

int runAsOnlyListWriter(const std::function<int()>& command) {
    // Held by this local until the command has returned, so the cleaning, the conversion and the
    // command all run under one lock.
    SingleInstanceLock lock;
    switch (lock.acquire(ApplicationTitle)) {
        case SingleInstanceLock::Result::Acquired:
            break;
        case SingleInstanceLock::Result::HeldElsewhere:
            std::cerr << "tervalo: "
                      << uiText("TerminalCommands",
                                "Tervalo is running; close it first, it holds the reminder file")
                      << '\n';
            return Failed;
        case SingleInstanceLock::Result::Failed:
            std::cerr << "tervalo: " << lock.failure() << '\n';
            return Failed;
    }
    // Holding the lock, this is the only process that writes the reminder file.
    removeStaleReminderScratchFiles(dataDirectory());
    convertListBeforeTerminalCommand();
    return command();
}
