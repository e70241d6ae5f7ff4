#include "app/ProgramEntry.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/TerminalCommands.h"
#include "app/TerminationSignals.h"
#include "app/Windows.h"
#include "platform/DataFolder.h"
#include "platform/PrivateProfile.h"
#include "platform/ShortDateFormat.h"
#include "platform/SingleInstanceLock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "platform/desktop/ProgramIcon.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"
#include "views/main/TForm1.h"

namespace {

bool terminationRequested = false;
// Until every window exists, a signal only ends the loops: closing the main window then would
// release the settings that the later windows still read while they are built.
bool windowsCreated = false;

// Without the lock the program must not touch its files: it says why and ends.
void reportLockFailure(const std::string& failure) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    messageBoxes().show({MessageKind::Error, failure, {MessageButton::Ok}, std::nullopt});
}

// A write that a kill or a power cut stopped leaves its scratch file behind; the lock makes sure
// that no other instance is writing one now.
void removeStaleScratchFiles() {
    const std::string folder = dataDirectory();
    removeStaleProfileScratchFiles(folder + settings::FileName);
    removeStaleReminderScratchFiles(folder);
}

}  // namespace

int runProgram(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (isTerminalCommandLine(arguments)) {
        return runTerminalCommands(arguments);
    }
    SingleInstanceLock lock;
    const SingleInstanceLock::Result locked = lock.acquire(ApplicationTitle);
    if (locked == SingleInstanceLock::Result::HeldElsewhere) {
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setWindowIcon(programIcon());
    if (locked == SingleInstanceLock::Result::Failed) {
        reportLockFailure(lock.failure());
        return 0;
    }
    removeStaleScratchFiles();
    QApplication::setQuitOnLastWindowClosed(false);
    shortDateFormat() = localeShortDateFormat();
    // A signal always ends the program, also while the start-up waits in a box: once the loops
    // are told to end, every box returns at once instead of waiting.
    onTerminationSignal([] {
        terminationRequested = true;
        QCoreApplication::exit(0);
        if (windowsCreated) {
            Form1->close();
        }
    });
    createWindows(QApplication::arguments().mid(1));
    windowsCreated = true;
    if (terminationRequested) {
        Form1->close();
        destroyWindows();
        return 0;
    }
    // Entering the message loop shows the main window unless the start already showed it or put
    // it away.
    QTimer::singleShot(0, [] {
        if (!Form1->isVisible() && !Form1->startedMinimized() && !Form1->hasShutDown()) {
            Form1->show();
        }
    });
    QApplication::exec();
    destroyWindows();
    return 0;
}
