/*
 * Starts a dbus-daemon, takes the first line it prints as the bus address and exports that in the
 * environment, where later connections and child processes find it.
 */
#include "support/PrivateSessionBus.h"

#include <QtGlobal>
#include <stdexcept>

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int EndTimeoutMs = 5000;

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // A line can arrive in pieces, so the wait repeats until one is complete; a timeout or the
    // daemon's end stops it.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(StartTimeoutMs)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        // The destructor does not run when the constructor throws, so the daemon is ended here.
        endProcess(m_daemon);
        throw std::runtime_error("dbus-daemon gave no address");
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

PrivateSessionBus::~PrivateSessionBus() {
    endProcess(m_daemon);
}

void endProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(EndTimeoutMs)) {
        process.kill();
        process.waitForFinished(EndTimeoutMs);
    }
}
