// The reload when the day changes: the watcher on a scripted clock, at midnight or at the time of
// day chosen to remind at, and the main window, whose reload alerts the new day's reminders as a
// change of the filter does. The scripted clock says 16/12/2026, midnight, at the start.
#include <QComboBox>
#include <QDialog>
#include <QtTest>

#include "app/DayChangeWatcher.h"
#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/main/TForm1.h"

Q_DECLARE_METATYPE(std::chrono::minutes)
Q_DECLARE_METATYPE(CalendarDate)

using namespace std::chrono_literals;

namespace {

constexpr CalendarDate Today{2026, 12, 16};
constexpr CalendarDate Tomorrow{2026, 12, 17};

// A watcher whose reload counts and reports its date as a load does.
struct CountingWatcher {
    explicit CountingWatcher(std::chrono::milliseconds interval = std::chrono::hours(1))
        : watcher(clock,
                  {[this] { return wanted; },
                   [this] { return remindAt; },
                   [this] {
                       ++reloads;
                       if (loadsSucceed) {
                           watcher.loaded();
                       }
                   },
                   {},
                   [this] { ++newDays; }},
                  interval) {
        watcher.loaded();
    }

    FixedClock clock{Today};
    bool wanted = true;
    std::chrono::minutes remindAt{};
    bool loadsSucceed = true;
    int reloads = 0;
    int newDays = 0;
    DayChangeWatcher watcher;
};

QStringList shownTexts(const ScriptedMessageBoxes& messages) {
    QStringList texts;
    for (const MessageRequest& request : messages.shown) {
        texts << QString::fromStdString(request.text);
    }
    return texts;
}

void start(ProgramFolder& folder, const std::string& settings = "") {
    folder.writeReminders({{"Tomorrow at home", "17/12/1990|00|Personal"},
                           {"Tomorrow at work", "17/12/1980|00|Work"},
                           {"Today", "16/12/2000|00|All"}});
    folder.writeSettings("[Preferences]\r\n" + settings + "[Category]\r\nCats=2\r\n2=Work\r\n");
    folder.start();
}

}  // namespace

class DayChangeTest : public QObject {
    Q_OBJECT
private slots:
    void oneReloadForEachChangeOfDay() {
        CountingWatcher counting;
        counting.watcher.look();
        QCOMPARE(counting.reloads, 0);
        counting.clock.set(Tomorrow);
        counting.watcher.look();
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
        // A clock put back a day is a change of day too.
        counting.clock.set(Today);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 2);
    }

    // The new day's reload waits for the time to remind at, on whatever day the look comes.
    void theReloadComesAtTheTimeToRemindAt_data() {
        QTest::addColumn<std::chrono::minutes>("remindAt");
        QTest::addColumn<CalendarDate>("day");
        QTest::addColumn<std::chrono::minutes>("time");
        QTest::addColumn<int>("reloads");
        QTest::newRow("midnight, at once") << 0min << Tomorrow << 0min << 1;
        QTest::newRow("a minute before") << 7h + 30min << Tomorrow << 7h + 29min << 0;
        QTest::newRow("at the minute") << 7h + 30min << Tomorrow << 7h + 30min << 1;
        QTest::newRow("a minute after") << 7h + 30min << Tomorrow << 7h + 31min << 1;
        QTest::newRow("the same day, after the time") << 7h + 30min << Today << 8h + 0min << 0;
        QTest::newRow("late in the day, after midnight") << 23h + 59min << Tomorrow << 0min << 0;
        QTest::newRow("late in the day, at the minute")
            << 23h + 59min << Tomorrow << 23h + 59min << 1;
        // A machine that slept over a day looks on the day after, before the time.
        QTest::newRow("two days on, before the time")
            << 7h + 30min << CalendarDate{2026, 12, 18} << 7h + 0min << 0;
        QTest::newRow("across the year")
            << 7h + 30min << CalendarDate{2027, 1, 1} << 7h + 30min << 1;
    }

    void theReloadComesAtTheTimeToRemindAt() {
        QFETCH(std::chrono::minutes, remindAt);
        QFETCH(CalendarDate, day);
        QFETCH(std::chrono::minutes, time);
        QFETCH(int, reloads);
        CountingWatcher counting;
        counting.remindAt = remindAt;
        counting.clock.set(day, time);
        counting.watcher.look();
        counting.watcher.look();
        QCOMPARE(counting.reloads, reloads);
    }

    // The minute before the time waits, the minute of the time reloads once, and the next day
    // waits for its time again.
    void oneReloadADayAtTheTime() {
        CountingWatcher counting;
        counting.remindAt = 7h;
        counting.clock.set(Tomorrow, 6h + 59min);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 0);
        counting.clock.set(Tomorrow, 7h);
        counting.watcher.look();
        counting.clock.set(Tomorrow, 23h + 59min);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
        counting.clock.set({2026, 12, 18}, 0min);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
        counting.clock.set({2026, 12, 18}, 7h);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 2);
    }

    // What shows the date hears of a new day at midnight, when the reload waits for its time or
    // is not wanted; a reload tells it itself.
    void theNewDayIsToldWhenNoReloadComes() {
        CountingWatcher counting;
        counting.remindAt = 7h;
        counting.watcher.look();
        QCOMPARE(counting.newDays, 0);
        counting.clock.set(Tomorrow, 0min);
        counting.watcher.look();
        counting.watcher.look();
        QCOMPARE(counting.newDays, 1);
        counting.clock.set(Tomorrow, 7h);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
        QCOMPARE(counting.newDays, 1);
        counting.wanted = false;
        counting.clock.set({2026, 12, 18}, 8h);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
        QCOMPARE(counting.newDays, 2);
    }

    void aReloadThatFailsIsNotRepeated() {
        CountingWatcher counting;
        counting.loadsSucceed = false;
        counting.clock.set(Tomorrow);
        counting.watcher.look();
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
    }

    void theOptionOffMeansNoReload() {
        CountingWatcher counting;
        counting.wanted = false;
        counting.clock.set(Tomorrow);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 0);
        // Switched on later the same day, the stale list is reloaded at the next look.
        counting.wanted = true;
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
    }

    void aReloadWaitsWhileAModalWindowIsOpen() {
        CountingWatcher counting;
        counting.clock.set(Tomorrow);
        QDialog dialog;
        dialog.open();
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        counting.watcher.look();
        QCOMPARE(counting.reloads, 0);
        dialog.close();
        counting.watcher.look();
        QCOMPARE(counting.reloads, 1);
    }

    void theWatcherLooksByItself() {
        CountingWatcher counting(std::chrono::milliseconds(20));
        counting.clock.set(Tomorrow);
        QTRY_COMPARE_WITH_TIMEOUT(counting.reloads, 1, 5000);
        QTest::qWait(100);
        QCOMPARE(counting.reloads, 1);
    }

    void theNewDaysRemindersAlertWithTheCurrentFilter() {
        ProgramFolder folder;
        start(folder);
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Personal"));
        Form1->ComboBox1Change();
        folder.platform.messages.shown.clear();
        folder.platform.sound.played.clear();
        folder.platform.clock.set(Tomorrow);
        Form1->dayChangeWatcher().look();
        Form1->dayChangeWatcher().look();
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"We have a match today !!\r\rTomorrow at home"});
        QCOMPARE(folder.platform.sound.played.size(), std::size_t{1});
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Personal"));
    }

    // A load after midnight for another reason leaves nothing for the watcher to do.
    void aFilterChangeAfterMidnightCountsAsTheReload() {
        ProgramFolder folder;
        start(folder);
        folder.platform.messages.shown.clear();
        folder.platform.clock.set(Tomorrow);
        Form1->ComboBox1Change();
        Form1->dayChangeWatcher().look();
        QCOMPARE(shownTexts(folder.platform.messages),
                 (QStringList{"We have a match today !!\r\rTomorrow at home",
                              "We have a match today !!\r\rTomorrow at work"}));
    }

    // The start alerts at once, whatever the time; a running program alerts the next day's
    // reminders at the time to remind at.
    void theMainWindowRemindsAtTheStoredTime() {
        ProgramFolder folder;
        folder.platform.clock.set(Today, 6h);
        start(folder, "RemindAt=07:30\r\n");
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"We have a match today !!\r\rToday"});
        folder.platform.clock.set(Tomorrow, 7h + 29min);
        Form1->dayChangeWatcher().look();
        QCOMPARE(folder.platform.messages.shown.size(), std::size_t{1});
        folder.platform.clock.set(Tomorrow, 7h + 30min);
        Form1->dayChangeWatcher().look();
        QCOMPARE(shownTexts(folder.platform.messages),
                 (QStringList{"We have a match today !!\r\rToday",
                              "We have a match today !!\r\rTomorrow at home",
                              "We have a match today !!\r\rTomorrow at work"}));
    }

    void theOptionOffKeepsTheListOfTheStartDay() {
        ProgramFolder folder;
        start(folder, "ReloadOnDayChange=0\r\n");
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"We have a match today !!\r\rToday"});
        folder.platform.clock.set(Tomorrow);
        Form1->dayChangeWatcher().look();
        QCOMPARE(folder.platform.messages.shown.size(), std::size_t{1});
    }
};

QTEST_MAIN(DayChangeTest)
#include "DayChange_qtest.moc"
