// Alerts as desktop notifications: with the option on, each alert and the days-ahead notice go
// to the notification service, and the sound still plays; with no service answering, or the
// option off, the message boxes show as they always did. The scripted clock says 16/12/2026.
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/main/TForm1.h"

namespace {

const std::vector<FixtureReminder> Reminders = {
    {"Anna", "16/12/1969|00|All"},
    {"Bob", "16/12/1604|00|All"},
    {"Carl", "18/12/1990|00|All"},
};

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

void start(ProgramFolder& folder, const std::string& settings) {
    folder.writeReminders(Reminders);
    folder.writeSettings("[Preferences]\r\nAlertDaysAhead=3\r\nAlertText=Today:\r\n" + settings);
    folder.start();
}

const QStringList Boxes = {"Today:\r\rAnna", "Today:\r\rBob",
                           "Coming up in the next 3 days:\r\rCarl, 36, on Fri 18/12 (in 2 days)"};

}  // namespace

class AlertNotificationsTest : public QObject {
    Q_OBJECT
private slots:
    void eachAlertIsOneNotification() {
        ProgramFolder folder;
        start(folder, "DesktopNotifications=1\r\n");
        QCOMPARE(bodies(folder.platform.notifications),
                 (QStringList{"Tervalo|Today:\nAnna, 57", "Tervalo|Today:\nBob",
                              "Tervalo|Coming up in the next 3 days:\n\n"
                              "Carl, 36, on Fri 18/12 (in 2 days)"}));
        QVERIFY(folder.platform.messages.shown.empty());
        QCOMPARE(folder.platform.sound.played.size(), std::size_t{2});
    }

    void withoutAServiceTheBoxesShow() {
        ProgramFolder folder;
        folder.platform.notifications.available = false;
        start(folder, "DesktopNotifications=1\r\n");
        QCOMPARE(shownTexts(folder.platform.messages), Boxes);
        QCOMPARE(folder.platform.sound.played.size(), std::size_t{2});
    }

    void theOptionOffKeepsTheBoxes() {
        ProgramFolder folder;
        start(folder, "");
        QCOMPARE(shownTexts(folder.platform.messages), Boxes);
        QVERIFY(folder.platform.notifications.shown.empty());
    }
};

QTEST_MAIN(AlertNotificationsTest)
#include "AlertNotifications_qtest.moc"
