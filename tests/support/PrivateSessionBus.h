#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session bus of the test's own, made the process's session bus before anything
// connects to one; the daemon ends with this object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// Ends a helper process the test started: asked first, killed when it does not end.
void endProcess(QProcess& process);
