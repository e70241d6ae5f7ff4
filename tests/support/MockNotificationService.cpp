/*
 * Runs python-dbusmock as a child process and reads back over the session bus what it was asked.
 * The constructor blocks until the service's name is on the bus or it gives up, and returns
 * normally either way, so a test asks isRunning() before it relies on the service. The bus address
 * must be in place before the first use here, because QDBusConnection::sessionBus() connects once
 * and is then shared.
 */
#include "support/MockNotificationService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

#include "support/PrivateSessionBus.h"

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr int StartTimeoutMs = 15000;
constexpr int PollMs = 50;

bool serviceRegistered() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QString::fromLatin1(Service));
}

}  // namespace

MockNotificationService::MockNotificationService(const QString& capabilities) {
    // The mock logs every call, the picture's bytes included, and would stall on a full pipe.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // With the default argument the parameter reads {"capabilities": "body"}. The text goes in
    // unescaped, so it must hold no double quote or backslash.
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral("notification_daemon"), QStringLiteral("--parameters"),
                     QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities)});
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!serviceRegistered() && !deadline.hasExpired() &&
           m_process.state() != QProcess::NotRunning) {
        QThread::msleep(PollMs);
    }
}

MockNotificationService::~MockNotificationService() {
    endProcess(m_process);
    const QDeadlineTimer deadline(StartTimeoutMs);
    // The bus drops a name a little after its owner ends; without this wait the next mock on the
    // same bus could take the old registration for its own.
    while (serviceRegistered() && !deadline.hasExpired()) {
        QThread::msleep(PollMs);
    }
}

bool MockNotificationService::isRunning() const {
    return serviceRegistered();
}

QList<std::pair<QString, QVariantList>> MockNotificationService::calls() const {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        Service, Path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetCalls")));
    QList<std::pair<QString, QVariantList>> calls;
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong time = 0;
        QString method;
        QVariantList arguments;
        list.beginStructure();
        // The reads must follow the order of the structure's fields; the time is read only to get
        // past it.
        list >> time >> method >> arguments;
        list.endStructure();
        if (method != QLatin1String("GetCapabilities")) {
            calls.push_back({method, arguments});
        }
    }
    list.endArray();
    return calls;
}
