#include "platform/desktop/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int TerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

int signalPipe[2] = {-1, -1};
// The first signal that asked the program to end; 0 before one came.
volatile std::sig_atomic_t firstSignal = 0;
unsigned graceAfterSignal = 0;

// Ends the process by the signal as if the program had no handler for it.
void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    // A handler runs with its own signal blocked; raised now, it must end the process at once.
    ::pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void forwardSignal(int signal) {
    if (firstSignal != 0) {
        endBy(signal);
    }
    firstSignal = signal;
    ::alarm(graceAfterSignal);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void endAfterGrace(int) {
    endBy(firstSignal);
}

void handleSignal(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void onTerminationSignal(std::function<void()> handler, unsigned graceSeconds) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    graceAfterSignal = graceSeconds;
    // The application owns the notifier and frees it when the program ends.
    auto* notifier =
        new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handler = std::move(handler)] {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
                         // The thread is not stuck: the program closes at its own pace, and a
                         // second signal still ends it at once.
                         ::alarm(0);
                         handler();
                     });
    handleSignal(SIGALRM, endAfterGrace);
    for (int signal : TerminationSignals) {
        handleSignal(signal, forwardSignal);
    }
}
