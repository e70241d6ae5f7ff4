// Notifications on a private session bus: with no service the call says so, and against a
// mock notification service each call carries the summary, the body (escaped where the service
// reads markup), the icon, the hints and no expiry; a notification shown again names the one it
// replaces, and a withdrawn one is closed.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>
#include <tuple>

#include "platform/desktop/posix/DBusNotifications.h"
#include "support/MockNotificationService.h"
#include "support/PrivateSessionBus.h"

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";

QVariantMap hintsOf(const QVariant& argument) {
    QVariantMap hints;
    // A map nested in a variant arrives still marshalled as a QDBusArgument, so it must be
    // streamed out; toMap() would give an empty one.
    argument.value<QDBusArgument>() >> hints;
    return hints;
}

// Width, height and the number of bytes of the picture hint.
std::tuple<int, int, qsizetype> imageSize(const QVariant& hint) {
    const QDBusArgument image = hint.value<QDBusArgument>();
    int width = 0;
    int height = 0;
    int stride = 0;
    bool alpha = false;
    int bitsPerSample = 0;
    int channels = 0;
    QByteArray bytes;
    image.beginStructure();
    // The fields have to be read in the order they were written, each into its matching type. A
    // picture of 64 x 64 with four bytes a pixel yields (64, 64, 16384).
    image >> width >> height >> stride >> alpha >> bitsPerSample >> channels >> bytes;
    image.endStructure();
    return {width, height, bytes.size()};
}

}  // namespace

// One bus serves the whole run, while each test starts the service it needs and cleanup() ends it.
// The tests therefore share no notifications, and the one that needs no service finds the name
// free.
class DBusNotificationsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<MockNotificationService> m_mock;
    // A service scripted by the test itself.
    QProcess m_silentMock;

    void startMock(const QString& capabilities) {
        m_mock = std::make_unique<MockNotificationService>(capabilities);
        QVERIFY(m_mock->isRunning());
    }

    // A service that answers what it can do, then takes each notification and never answers.
    void startSilentMock() {
        m_silentMock.setStandardOutputFile(QProcess::nullDevice());
        // Service is passed twice, first as the bus name to own and then as the name of the
        // interface.
        m_silentMock.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-m"), QStringLiteral("dbusmock"), QString::fromLatin1(Service),
             QString::fromLatin1(Path), QString::fromLatin1(Service)});
        // Starting the process does not mean that it is on the bus yet; an AddMethod call sent
        // before the name is registered would fail.
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(Service), 15000);
        const auto addMethod = [](const char* name, const char* in, const char* out,
                                  const char* code) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                Service, Path, QStringLiteral("org.freedesktop.DBus.Mock"),
                QStringLiteral("AddMethod"));
            // The method's name, its input and output signatures, and the Python code to run when
            // it is called; that code sets ret to the answer.
            message.setArguments({QString(), QString::fromLatin1(name), QString::fromLatin1(in),
                                  QString::fromLatin1(out), QString::fromLatin1(code)});
            // A blocking call, so the method is in place before the next step. An error reply
            // gives false.
            return QDBusConnection::sessionBus().call(message).type() == QDBusMessage::ReplyMessage;
        };
        QVERIFY(addMethod("GetCapabilities", "", "as", "ret = ['body']"));
        // The signature stands for the eight arguments of Notify. The sleep of 60 seconds must
        // outlast the caller's time-out, or the call would succeed late instead of failing.
        QVERIFY(addMethod("Notify", "susssasa{sv}i", "u", "__import__('time').sleep(60); ret = 1"));
    }

private slots:
    void initTestCase() { m_bus = std::make_unique<PrivateSessionBus>(); }
    void cleanup() {
        m_mock.reset();
        endProcess(m_silentMock);
        // The name can outlive the request to stop by a moment. Without this wait the next test
        // might reach the old service or fail to start its own.
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    }
    void cleanupTestCase() { m_bus.reset(); }

    void withoutAServiceNothingIsShown() {
        QVERIFY(!DBusNotifications().show({"Tervalo", "Today:\nAnna"}, NewNotification));
    }

    // The first alert waits for the call's time-out; the failure is kept, so that every later
    // alert goes to the message box at once instead of waiting as long again.
    void aServiceThatNeverAnswersIsGivenUpForTheRun() {
        startSilentMock();
        // One object serves all three calls, as it would during a run of the program.
        DBusNotifications notifications;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!notifications.show({"Tervalo", "Today:\nAnna"}, NewNotification));
        // A failure sooner than this would mean that the call was refused outright, for example
        // for want of a service, and the time-out would not have been tested.
        QVERIFY(clock.elapsed() >= 4000);
        clock.restart();
        QVERIFY(!notifications.show({"Tervalo", "Today:\nBob"}, NewNotification));
        QVERIFY(!notifications.show({"Tervalo", "Today:\nCarla"}, NewNotification));
        // Covers both later calls together; a single new wait as long as the first would already
        // exceed it.
        QCOMPARE_LT(clock.elapsed(), 1000);
    }

    // Both rows send the same text and differ only in what the service says it can do. With
    // body-markup, & becomes &amp; and the angle brackets become &lt; and &gt;; without it,
    // escaping would show those codes to the user.
    void theServiceTakesTheNotification_data() {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain text") << "body"
                                    << "Today:\nAnn & <Bo>, 57";
        QTest::newRow("markup") << "body body-markup"
                                << "Today:\nAnn &amp; &lt;Bo&gt;, 57";
    }
    void theServiceTakesTheNotification() {
        QFETCH(QString, capabilities);
        QFETCH(QString, body);
        startMock(capabilities);
        QVERIFY(DBusNotifications().show({"Tervalo", "Today:\nAnn & <Bo>, 57"}, NewNotification));
        const QList<std::pair<QString, QVariantList>> calls = m_mock->calls();
        QCOMPARE(calls.size(), 1);
        const QVariantList& arguments = calls.front().second;
        // Checked before the indexing below, which is not allowed past the end of the list.
        QCOMPARE(arguments.size(), 8);
        QCOMPARE(arguments[0].toString(), QStringLiteral("Tervalo"));
        // The id of the notification to replace; 0 means that this is a new one.
        QCOMPARE(arguments[1].toUInt(), 0U);
        QCOMPARE(arguments[2].toString(), QStringLiteral("tervalo"));
        QCOMPARE(arguments[3].toString(), QStringLiteral("Tervalo"));
        QCOMPARE(arguments[4].toString(), body);
        QVERIFY(arguments[5].toStringList().isEmpty());
        const QVariantMap hints = hintsOf(arguments[6]);
        QCOMPARE(hints.value("desktop-entry").toString(), QStringLiteral("org.example.tervalo"));
        // Exactly 64 * 64 * 4 = 16384 bytes, so the rows carry no padding.
        QCOMPARE(imageSize(hints.value("image-data")),
                 std::make_tuple(64, 64, qsizetype{64 * 64 * 4}));
        // The expiry time: 0 keeps the notification until it is closed, whereas -1 would leave the
        // time to the service.
        QCOMPARE(arguments[7].toInt(), 0);
    }

    void aNotificationIsReplacedAndWithdrawn() {
        startMock(QStringLiteral("body"));
        DBusNotifications notifications;
        const std::optional<NotificationId> first =
            notifications.show({"Tervalo", "Today:\nAnna"}, NewNotification);
        // The optional is tested before it is read. The id must differ from NewNotification, or
        // passing it back would ask for another new notification instead of a replacement.
        QVERIFY(first && *first != NewNotification);
        // Replacing keeps the id, so the caller can go on using the first one to replace or
        // withdraw.
        QCOMPARE(notifications.show({"Tervalo", "Today:\nAnna, again"}, *first), first);
        notifications.withdraw(*first);
        const QList<std::pair<QString, QVariantList>> calls = m_mock->calls();
        // Two Notify calls and one CloseNotification, in that order. The second Notify and the
        // close must both name the id the service gave for the first.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0].first, QStringLiteral("Notify"));
        QCOMPARE(calls[0].second.value(1).toUInt(), 0U);
        QCOMPARE(calls[1].first, QStringLiteral("Notify"));
        QCOMPARE(calls[1].second.value(1).toUInt(), *first);
        QCOMPARE(calls[2].first, QStringLiteral("CloseNotification"));
        QCOMPARE(calls[2].second.value(0).toUInt(), *first);
    }
};

// Creates the Qt application object before the tests run; the QTRY waits process its events while
// they poll.
QTEST_MAIN(DBusNotificationsTest)
#include "DBusNotifications_qtest.moc"
