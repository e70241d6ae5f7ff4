#include "app/ProgramEntry.h"

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "app/TerminalCommands.h"
#include "app/TerminationSignals.h"
#include "app/Windows.h"
#include "platform/ShortDateFormat.h"
#include "platform/SingleInstanceLock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LocaleDateFormat.h"
#include "platform/desktop/ProgramIcon.h"
#include "views/main/TForm1.h"

int runProgram(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (isTerminalCommandLine(arguments)) {
        return runTerminalCommands(arguments);
    }
    SingleInstanceLock lock;
    if (!lock.acquire(ApplicationTitle)) {
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    shortDateFormat() = localeShortDateFormat();
    createWindows(QApplication::arguments().mid(1));
    onTerminationSignal([] { Form1->close(); });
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
