// Alerts as desktop notifications: with the option on, each alert and the days-ahead notice go
// to the notification service, and the sound still plays; a reload replaces each notification
// and the next day withdraws them, also through the freedesktop.org service on a private
// session bus; with no service answering, or the option off, the message boxes show as they
// always did. The scripted clock says 16/12/2026.
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

#include "app/DayChangeWatcher.h"
#include "app/Windows.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/posix/DBusNotifications.h"
#include "support/MockNotificationService.h"
#include "support/PrivateSessionBus.h"
#include "support/ProgramFolder.h"
#include "views/main/TForm1.h"

namespace {

// On 16/12/2026 Anna's and Bob's dates are today's and Carl's is two days ahead. Anna turns 2026 -
// 1969 = 57 and Carl 36; Bob's 1604 gives no age in the expected texts.
const std::vector<FixtureReminder> Reminders = {
    {"Anna", "16/12/1969|00|All"},
    {"Bob", "16/12/1604|00|All"},
    {"Carl", "18/12/1990|00|All"},
};

// Summary and body are joined with "|" so that one comparison covers both, and the order of the
// notifications too.
QStringList bodies(const RecordingNotifications& notifications) {
    QStringList texts;
    for (const DesktopNotification& notification : notifications.shown) {
        texts << QString::fromStdString(notification.summary + "|" + notification.body);
    }
    return texts;
}

QStringList shownTexts(const ScriptedMessageBoxes& messages) {
    QStringList texts;
    for (const MessageRequest& request : messages.shown) {
        texts << QString::fromStdString(request.text);
    }
    return texts;
}

// The files must be written before folder.start(), since the alerts come out during the start. The
// extra settings land in [Preferences], so each line passed in needs its own \r\n.
void start(ProgramFolder& folder, const std::string& settings) {
    folder.writeReminders(Reminders);
    folder.writeSettings("[Preferences]\r\nAlertDaysAhead=3\r\nAlertText=Today:\r\n" + settings);
    folder.start();
}

constexpr CalendarDate Tomorrow{2026, 12, 17};

// The order of withdrawal is left open; only which ids are withdrawn counts.
std::vector<NotificationId> sorted(std::vector<NotificationId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The boxes break lines with \r and name Anna without her age, where her notification uses \n and
// says "Anna, 57".
const QStringList Boxes = {"Today:\r\rAnna", "Today:\r\rBob",
                           "Coming up in the next 3 days:\r\rCarl, 36, on Fri 18/12 (in 2 days)"};

}  // namespace

class AlertNotificationsTest : public QObject {
    Q_OBJECT
private:
    // One bus serves all the tests: it is up before the first of them runs and goes down after the
    // last.
    std::unique_ptr<PrivateSessionBus> m_bus;

private slots:
    void initTestCase() { m_bus = std::make_unique<PrivateSessionBus>(); }
    void cleanupTestCase() { m_bus.reset(); }

    void eachAlertIsOneNotification() {
        ProgramFolder folder;
        start(folder, "DesktopNotifications=1\r\n");
        QCOMPARE(bodies(folder.platform.notifications),
                 (QStringList{"Tervalo|Today:\nAnna, 57", "Tervalo|Today:\nBob",
                              "Tervalo|Coming up in the next 3 days:\n\n"
                              "Carl, 36, on Fri 18/12 (in 2 days)"}));
        QVERIFY(folder.platform.messages.shown.empty());
        // Three notifications but two sounds: as many as today's alerts, with none for the
        // days-ahead notice.
        QCOMPARE(folder.platform.sound.played.size(), std::size_t{2});
    }

    void aReloadReplacesAndTheNextDayWithdraws_data() {
        QTest::addColumn<bool>("reloadOnDayChange");
        QTest::newRow("reloaded at the day change") << true;
        QTest::newRow("not reloaded") << false;
    }
    void aReloadReplacesAndTheNextDayWithdraws() {
        QFETCH(bool, reloadOnDayChange);
        ProgramFolder folder;
        start(folder, std::string("DesktopNotifications=1\r\nReloadOnDayChange=") +
                          (reloadOnDayChange ? "1" : "0") + "\r\n");
        const RecordingNotifications& service = folder.platform.notifications;
        // Calling the filter's handler with the selection unchanged reloads the same reminders.
        Form1->ComboBox1Change();
        Form1->ComboBox1Change();
        // The first load sends three with 0, nothing to replace, and gets the ids 1, 2 and 3; each
        // of the two reloads hands these back in the same order.
        QCOMPARE(service.replacedIds, (std::vector<NotificationId>{0, 0, 0, 1, 2, 3, 1, 2, 3}));
        QVERIFY(service.withdrawn.empty());
        folder.platform.clock.set(Tomorrow);
        Form1->dayChangeWatcher().look();
        QCOMPARE(sorted(service.withdrawn), (std::vector<NotificationId>{1, 2, 3}));
        // The new day's notice is a notification of its own, not the last day's brought back.
        if (reloadOnDayChange) {
            // On 17/12 only Carl's notice is still due, so the reload adds one to the nine sent
            // before.
            QCOMPARE(service.replacedIds.size(), std::size_t{10});
            QCOMPARE(service.replacedIds.back(), NewNotification);
            QCOMPARE(service.shown.back().body,
                     std::string("Coming up in the next 3 days:\n\nCarl, 36, on Fri 18/12 "
                                 "(in 1 day)"));
        } else {
            QCOMPARE(service.replacedIds.size(), std::size_t{9});
        }
        // A second look on the same day finds no change and must not withdraw the three again.
        Form1->dayChangeWatcher().look();
        QCOMPARE(service.withdrawn.size(), std::size_t{3});
    }

    // The same through the desktop's service: after two reloads one notification is left for
    // each alert and the notice, and the next day closes every one of them.
    void theServiceKeepsOneNotificationEachUntilTheNextDay() {
        MockNotificationService mock;
        QVERIFY(mock.isRunning());
        DBusNotifications dbus;
        ProgramFolder folder;
        // Put in after the folder is made and before the start, so that the first load already
        // goes through D-Bus. As dbus is declared before folder, it also outlives it.
        installDesktopServices({.notifications = &dbus});
        start(folder, "DesktopNotifications=1\r\nReloadOnDayChange=0\r\n");
        Form1->ComboBox1Change();
        Form1->ComboBox1Change();
        std::set<NotificationId> open;
        int notified = 0;
        // Replays the calls to work out what is still open. Argument 1 of Notify is the id to
        // replace: a new notification takes the next number from 1, as the mock is expected to
        // hand them out, and any other id must already be open. Nine calls, three new and six
        // replacing, leave three open.
        for (const auto& [method, arguments] : mock.calls()) {
            QCOMPARE(method, QStringLiteral("Notify"));
            const NotificationId replaced = arguments.value(1).toUInt();
            QVERIFY(replaced == NewNotification || open.count(replaced) == 1);
            open.insert(replaced == NewNotification ? static_cast<NotificationId>(++notified)
                                                    : replaced);
        }
        QCOMPARE(notified, 3);
        QCOMPARE(open.size(), std::size_t{3});
        folder.platform.clock.set(Tomorrow);
        Form1->dayChangeWatcher().look();
        std::set<NotificationId> closed;
        // The Notify calls are passed over here. Comparing sets ignores the order of closing, but
        // a notification left open or an unknown id closed would fail.
        for (const auto& [method, arguments] : mock.calls()) {
            if (method == QLatin1String("CloseNotification")) {
                closed.insert(arguments.value(0).toUInt());
            }
        }
        QCOMPARE(closed, open);
    }

    void withoutAServiceTheBoxesShow() {
        ProgramFolder folder;
        // Has to be set before the start, when the alerts look for the service.
        folder.platform.notifications.available = false;
        start(folder, "DesktopNotifications=1\r\n");
        QCOMPARE(shownTexts(folder.platform.messages), Boxes);
        QCOMPARE(folder.platform.sound.played.size(), std::size_t{2});
    }

    void theOptionOffKeepsTheBoxes() {
        ProgramFolder folder;
        // No DesktopNotifications line at all, so this also checks that the option is off by
        // default, although the scripted service would answer.
        start(folder, "");
        QCOMPARE(shownTexts(folder.platform.messages), Boxes);
        QVERIFY(folder.platform.notifications.shown.empty());
    }
};

QTEST_MAIN(AlertNotificationsTest)
#include "AlertNotifications_qtest.moc"
