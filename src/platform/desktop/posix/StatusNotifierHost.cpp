/*
 * Finds out over the session bus whether a status notifier host is registered: first whether the
 * watcher service exists, then what its property says. A missing bus or watcher, an error reply
 * and a timeout all count as no host.
 */
#include "platform/desktop/StatusNotifierHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

constexpr const char* Watcher = "org.kde.StatusNotifierWatcher";
constexpr const char* WatcherPath = "/StatusNotifierWatcher";
constexpr int CallTimeoutMs = 2000;

}  // namespace

// Asked as Qt asks when it picks the way to show a tray icon.
bool statusNotifierHostPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QString::fromLatin1(Watcher))) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get.setArguments(
        {QString::fromLatin1(Watcher), QStringLiteral("IsStatusNotifierHostRegistered")});
    // Blocks the calling thread for up to 2000 ms. Get wraps the property's value in a D-Bus
    // variant, hence the two steps of unwrapping before toBool.
    const QDBusMessage reply = bus.call(get, QDBus::Block, CallTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().value<QDBusVariant>().variant().toBool();
}
