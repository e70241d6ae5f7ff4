// The notice of the dates missed since the last day a load checked, with a scripted desktop on a
// temporary program folder. The scripted clock starts on 16/12/2026.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

namespace {

const std::vector<FixtureReminder> Reminders = {
    {"No year", "15/12/1604|00|Personal"}, {"Today", "16/12/2000|00|All"},
    {"Anna Smith", "14/12/1985|00|Work"},  {"Old", "08/12/1970|00|All"},
    {"Coming", "19/12/1990|00|All"},
};

const std::string Missed =
    "While Tervalo was not running:\r\rAnna Smith, 14/12 (2 days ago, 41)\rNo year, 15/12 "
    "(yesterday)";

QStringList shownTexts(const ScriptedMessageBoxes& messages) {
    QStringList texts;
    for (const MessageRequest& request : messages.shown) {
        texts << QString::fromStdString(request.text);
    }
    return texts;
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void start(ProgramFolder& folder, const std::string& settings) {
    folder.writeReminders(Reminders);
    folder.writeSettings("[Preferences]\r\n" + settings);
    folder.start();
}

}  // namespace

class MissedDatesNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void aStartNamesTheDaysSinceTheLastCheckOnce() {
        ProgramFolder folder;
        start(folder, "LastDayChecked=2026-12-12\r\n");
        QCOMPARE(
            shownTexts(folder.platform.messages),
            (QStringList{"We have a match today !!\r\rToday", QString::fromStdString(Missed)}));
        QVERIFY(holds(folder.settingsText(), "LastDayChecked=2026-12-16\r\n"));

        // Named once: the next load of the day names nothing.
        folder.platform.messages.shown.clear();
        Form1->ComboBox1Change();
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"We have a match today !!\r\rToday"});

        // A load on a later day names the days since, whatever the filter shows.
        folder.platform.messages.shown.clear();
        folder.platform.clock.set({2026, 12, 20});
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Personal"));
        Form1->ComboBox1Change();
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"While Tervalo was not running:\r\rComing, 19/12 (yesterday, 36)"});
        QVERIFY(holds(folder.settingsText(), "LastDayChecked=2026-12-20\r\n"));
    }

    void theSettingsDecide_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("noted");
        // A first start has no day to count from.
        QTest::newRow("first start") << "" << false << "2026-12-16";
        QTest::newRow("an unreadable day counts as none") << "LastDayChecked=12/12/2026\r\n"
                                                          << false << "2026-12-16";
        QTest::newRow("off") << "LastDayChecked=2026-12-12\r\nMissedDaysBack=0\r\n"
                             << false << "2026-12-16";
        // Back to 14/12 names Anna Smith's day, to 15/12 no longer.
        QTest::newRow("two days back") << "LastDayChecked=2026-12-01\r\nMissedDaysBack=2\r\n"
                                       << true << "2026-12-16";
        QTest::newRow("alerts off check nothing") << "LastDayChecked=2026-12-12\r\nAlertDate=0\r\n"
                                                  << false << "2026-12-12";
        // Check-and-exit, which runs at log-on, names them before it ends.
        QTest::newRow("check and exit") << "LastDayChecked=2026-12-12\r\nCheckAndExit=1\r\n"
                                        << true << "2026-12-16";
    }

    void theSettingsDecide() {
        QFETCH(QString, settings);
        QFETCH(bool, named);
        QFETCH(QString, noted);
        ProgramFolder folder;
        start(folder, settings.toStdString());
        QCOMPARE(shownTexts(folder.platform.messages).contains(QString::fromStdString(Missed)),
                 named);
        for (const QString& text : shownTexts(folder.platform.messages)) {
            QVERIFY(!text.startsWith("While") || text == QString::fromStdString(Missed));
        }
        QVERIFY(holds(folder.settingsText(), "LastDayChecked=" + noted.toStdString() + "\r\n"));
    }

    void theLookBackIsAnOption() {
        ProgramFolder folder;
        start(folder, "AlertDate=0\r\n");
        QSpinBox* days = FormOptions->SpinEdit_missed;
        QCOMPARE(days->value(), 7);
        QCOMPARE(FormOptions->Label_missed->buddy(), days);
        // Enabled with "Alert on Dates", like the days ahead.
        QVERIFY(!days->isEnabled());
        FormOptions->CheckBox4->setChecked(true);
        QVERIFY(days->isEnabled());
        QVERIFY(!holds(folder.settingsText(), "MissedDaysBack"));
        days->setValue(400);
        QCOMPARE(days->value(), 365);
        QVERIFY(holds(folder.settingsText(), "MissedDaysBack=365\r\n"));
        days->setValue(0);
        QVERIFY(holds(folder.settingsText(), "MissedDaysBack=0\r\n"));
        // Below "Show alerts as desktop notifications", inside the window.
        QVERIFY(days->y() > FormOptions->CheckBox10->geometry().bottom());
        QVERIFY(FormOptions->rect().contains(FormOptions->Label_missedDays->geometry()));
    }
};

QTEST_MAIN(MissedDatesNoticeTest)
#include "MissedDatesNotice_qtest.moc"
