#include "platform/desktop/TerminationSignals.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

namespace {

std::function<void()>& terminationHandler() {
    static std::function<void()> handler;
    return handler;
}

unsigned graceAfterRequest = 0;

// Runs on a thread of the system's own: hands the request to the user-interface thread and ends
// the process when that has not finished within the grace time.
BOOL WINAPI onConsoleEvent(DWORD) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), terminationHandler(),
                              Qt::QueuedConnection);
    ::Sleep(graceAfterRequest * 1000);
    ::ExitProcess(1);
}

}  // namespace

// Ctrl+C, Ctrl+Break and the closing of the console the program was started from; a log-off
// reaches the program's windows as the session's end, which Qt passes on itself.
void onTerminationSignal(std::function<void()> handler, unsigned graceSeconds) {
    terminationHandler() = std::move(handler);
    graceAfterRequest = graceSeconds;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}
