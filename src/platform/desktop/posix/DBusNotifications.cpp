#include "platform/desktop/posix/DBusNotifications.h"
#include "platform/desktop/SystemNotifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>
#include <QStringList>
#include <QVariantMap>

#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ProgramIcon.h"

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
// An icon theme may lack the program's icon (a copy run from its own folder): the picture
// travels with the notification as well.
constexpr const char* IconName = "tervalo";
constexpr int ImageSize = 64;
// A service that is registered but hangs must not hold the alert for long.
constexpr int CallTimeoutMs = 5000;
// Zero: the notification stays until the user closes it.
constexpr int NeverExpires = 0;

// The picture hint: width, height, row stride, alpha, bits per sample, channels, RGBA bytes.
struct NotificationImage {
    QImage image;
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& picture) {
    const QImage& image = picture.image;
    argument.beginStructure();
    argument << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true
             << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return argument;
}

// Never called: the picture is only sent.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage&) {
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(NotificationImage)

namespace {

bool isUnanswered(const QDBusMessage& reply) {
    const QString error = reply.errorName();
    return reply.type() == QDBusMessage::ErrorMessage &&
           (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            error == QLatin1String("org.freedesktop.DBus.Error.Timeout"));
}

// A service that reads markup in the body would take a name's "<" or "&" for it.
QString bodyFor(const QString& body, const QDBusMessage& capabilities) {
    const bool markup =
        capabilities.type() == QDBusMessage::ReplyMessage && !capabilities.arguments().isEmpty() &&
        capabilities.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
    return markup ? body.toHtmlEscaped() : body;
}

QVariantMap hints() {
    static const QMetaType registered = qDBusRegisterMetaType<NotificationImage>();
    Q_UNUSED(registered);
    const QImage image = programIcon()
                             .pixmap(ImageSize, ImageSize)
                             .toImage()
                             .convertToFormat(QImage::Format_RGBA8888);
    return {{QStringLiteral("desktop-entry"), QString::fromLatin1(ApplicationId)},
            {QStringLiteral("image-data"), QVariant::fromValue(NotificationImage{image})}};
}

}  // namespace

std::optional<QDBusMessage> DBusNotifications::call(const char* method,
                                                    const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(message, QDBus::Block, CallTimeoutMs);
    m_unanswered = isUnanswered(reply);
    return m_unanswered ? std::nullopt : std::optional(reply);
}

std::optional<NotificationId> DBusNotifications::show(const DesktopNotification& notification,
                                                      NotificationId replaced) {
    if (m_unanswered || !QDBusConnection::sessionBus().isConnected()) {
        return std::nullopt;
    }
    const std::optional<QDBusMessage> capabilities = call("GetCapabilities", {});
    if (!capabilities) {
        return std::nullopt;
    }
    const std::optional<QDBusMessage> reply =
        call("Notify", {QString::fromUtf8(notification.summary), replaced,
                        QString::fromLatin1(IconName), QString::fromUtf8(notification.summary),
                        bodyFor(QString::fromUtf8(notification.body), *capabilities), QStringList(),
                        hints(), NeverExpires});
    if (!reply || reply->type() != QDBusMessage::ReplyMessage || reply->arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply->arguments().first().toUInt();
}

// A notification the user closed is no error to the program, and the service's answer changes
// nothing.
void DBusNotifications::withdraw(NotificationId id) {
    if (m_unanswered || !QDBusConnection::sessionBus().isConnected()) {
        return;
    }
    call("CloseNotification", {id});
}

DesktopNotifications& systemNotifications() {
    static DBusNotifications notifications;
    return notifications;
}
