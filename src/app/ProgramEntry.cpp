#include "app/ProgramEntry.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/DataFolderStart.h"
#include "app/TerminalCommands.h"
#include "app/Windows.h"
#include "dates/ShortDateFormat.h"
#include "platform/DataFolder.h"
#include "platform/DisplayPresence.h"
#include "platform/Errors.h"
#include "platform/FreedMemory.h"
#include "platform/ProgramArguments.h"
#include "platform/ShowRequest.h"
#include "platform/SingleInstanceLock.h"
#include "platform/TerminalConsole.h"
#include "platform/desktop/ApplicationId.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "platform/desktop/ProgramIcon.h"
#include "platform/desktop/ShowRequestListener.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/desktop/Translations.h"
#include "text/UiText.h"
#include "views/main/TForm1.h"

namespace {

// The status of a terminal command that failed.
constexpr int TerminalFailure = 2;
// How long the program may take to close after a signal before the signal ends it at once.
constexpr unsigned TerminationGraceSeconds = 5;

bool terminationRequested = false;
// Until every window exists, a signal only ends the loops: closing the main window then would
// release the settings that the later windows still read while they are built.
bool windowsCreated = false;

// Without the lock, or with data files it must not use, the program must not touch its files: it
// says why and ends.
void reportStartFailure(const std::string& failure) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    messageBoxes().show({MessageKind::Error, failure, {MessageButton::Ok}, std::nullopt});
}

// The terminal commands read the data files too: another user's link at one of them ends the
// command before it reads anything.
int runTerminal(const std::vector<std::string>& arguments) {
    useStartingConsole();
    try {
        requireOwnDataFiles(dataDirectory());
    } catch (const FileError& error) {
        std::cerr << "tervalo: " << error.what() << '\n';
        return TerminalFailure;
    }
    return runTerminalCommands(arguments);
}

}  // namespace

int runProgram(int argc, char** argv) {
    const std::vector<std::string> arguments = programArguments(argc, argv);
    loadTranslations();
    if (isTerminalCommandLine(arguments)) {
        return runTerminal(arguments);
    }
    // The toolkit would abort the process without a word of use to someone at a terminal who
    // mistyped a command.
    if (!processHasDisplay()) {
        std::fprintf(stderr, "%s\n", uiText("TerminalCommands", NoDisplayNotice).c_str());
        return TerminalFailure;
    }
    keepFreedMemoryForReuse();
    SingleInstanceLock lock;
    const SingleInstanceLock::Result locked = lock.acquire(ApplicationTitle);
    // Another instance runs: this start only asks it to show its window.
    if (locked == SingleInstanceLock::Result::HeldElsewhere) {
        requestShow(ApplicationTitle);
        return 0;
    }
    QApplication application(argc, argv);
    installTranslations();
    QApplication::setApplicationName(ApplicationTitle);
    declareApplicationId();
    QApplication::setWindowIcon(programWindowIcon());
    if (locked == SingleInstanceLock::Result::Failed) {
        reportStartFailure(lock.failure());
        return 0;
    }
    try {
        prepareDataFolder();
    } catch (const FileError& error) {
        reportStartFailure(error.what());
        return 0;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    shortDateFormat() = localeShortDateFormat();
    // A signal always ends the program, also while the start-up waits in a box: once the loops
    // are told to end, every box returns at once instead of waiting.
    onTerminationSignal(
        [] {
            terminationRequested = true;
            QCoreApplication::exit(0);
            if (windowsCreated) {
                Form1->close();
            }
        },
        TerminationGraceSeconds);
    createWindows(QApplication::arguments().mid(1));
    windowsCreated = true;
    ShowRequestListener showRequests([] { Form1->bringBackOnRequest(); });
    showRequests.listen(ApplicationTitle);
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
