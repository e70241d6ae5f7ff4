// A signal always ends the program: through the message loop when it runs, and by itself when
// the user-interface thread is stuck. Each case runs in a child process of its own.
#include <QCoreApplication>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/TerminationSignals.h"

namespace {

using namespace std::chrono_literals;

constexpr int ClosedByTheLoop = 7;
constexpr auto Deadline = 10s;

enum class Child { RunsItsLoop, ClosesSlowly, IsStuck };

// Starts a child that takes the signals with graceSeconds and then runs its message loop or
// hangs; returns once the child is ready for them.
pid_t startChild(Child kind, unsigned graceSeconds) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        int argc = 1;
        char name[] = "child";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        onTerminationSignal(
            [kind] {
                if (kind == Child::ClosesSlowly) {
                    std::this_thread::sleep_for(2s);
                }
                ::_exit(ClosedByTheLoop);
            },
            graceSeconds);
        [[maybe_unused]] const ssize_t written = ::write(ready[1], "r", 1);
        if (kind != Child::IsStuck) {
            QCoreApplication::exec();
        }
        while (true) {
            ::pause();
        }
    }
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
}

// How the child ended: "exit N", "signal N", or "running" when it did not end in time (it is
// killed then).
QString endOf(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return "running";
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? QString("exit %1").arg(WEXITSTATUS(status))
                             : QString("signal %1").arg(WTERMSIG(status));
}

}  // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void aRunningLoopClosesTheProgram() {
        const pid_t child = startChild(Child::RunsItsLoop, 1);
        ::kill(child, SIGTERM);
        QCOMPARE(endOf(child), QString("exit %1").arg(ClosedByTheLoop));
    }

    // Once the loop has taken the signal, the close may take longer than the grace.
    void aCloseThatTakesItsTimeIsNotCutShort() {
        const pid_t child = startChild(Child::ClosesSlowly, 1);
        ::kill(child, SIGTERM);
        QCOMPARE(endOf(child), QString("exit %1").arg(ClosedByTheLoop));
    }

    void aStuckProgramEndsAfterTheGrace() {
        const pid_t child = startChild(Child::IsStuck, 1);
        const auto start = std::chrono::steady_clock::now();
        ::kill(child, SIGHUP);
        QCOMPARE(endOf(child), QString("signal %1").arg(SIGHUP));
        QVERIFY(std::chrono::steady_clock::now() - start >= 900ms);
    }

    void aSecondSignalEndsAStuckProgramAtOnce() {
        const pid_t child = startChild(Child::IsStuck, 60);
        ::kill(child, SIGTERM);
        std::this_thread::sleep_for(100ms);
        ::kill(child, SIGINT);
        QCOMPARE(endOf(child), QString("signal %1").arg(SIGINT));
    }
};

QTEST_APPLESS_MAIN(TerminationSignalsTest)
#include "TerminationSignals_qtest.moc"
