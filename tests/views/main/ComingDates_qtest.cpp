// Today's and the coming dates at a glance: the tray icon's tip and the grid's marks, after each
// load, at the change of day and as the option asks, with a scripted desktop on a temporary
// program folder. The scripted clock says 16/12/2026 (a Wednesday), midnight.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "app/DayChangeWatcher.h"
#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/ReminderCellDelegate.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

using namespace std::chrono_literals;

namespace {

const std::vector<FixtureReminder> Reminders = {
    {"In four days", "20/12/1990|00|All"}, {"Bob", "19/12/1604|09|Personal"},
    {"Today", "16/12/2000|12|All"},        {"Anna", "18/12/1969|00|Work"},
    {"Last year", "15/12/2000|00|All"},
};

// How the grid draws each reminder: "bold", "italic" or "plain", by name.
QMap<QString, QString> marks() {
    QMap<QString, QString> marks;
    const ReminderTable& table = Form1->table();
    for (int row = 1; row < table.rowCount(); ++row) {
        const QFont font = Form1->StringGrid1->cellDelegate().rowFont(QFont(), row);
        marks[QString::fromStdString(table.cell(ReminderTable::Name, row))] = font.bold() ? "bold"
                                                                              : font.italic()
                                                                                  ? "italic"
                                                                                  : "plain";
    }
    return marks;
}

void start(ProgramFolder& folder, const std::string& settings) {
    folder.writeReminders(Reminders);
    folder.writeSettings("[Preferences]\r\nAlertDate=0\r\n" + settings +
                         "[Category]\r\nCats=2\r\n2=Work\r\n");
    folder.start();
}

}  // namespace

class ComingDatesTest : public QObject {
    Q_OBJECT
private slots:
    void theTipNamesTheNextThreeDates() {
        ProgramFolder folder;
        start(folder, "");
        QCOMPARE(folder.platform.tray.tip,
                 QStringLiteral(" Tervalo \nWed 16/12 Today (26)\nFri 18/12 Anna (57)\n"
                                "Sat 19/12 Bob"));
        // A filter's load names the filter's reminders.
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Work"));
        Form1->ComboBox1Change();
        QCOMPARE(folder.platform.tray.tip, QStringLiteral(" Tervalo \nFri 18/12 Anna (57)"));
    }

    // The change of day moves the tip and the marks on at midnight, although the reload waits
    // for its time.
    void theChangeOfDayMovesTheTipAndTheMarksOn() {
        ProgramFolder folder;
        start(folder, "AlertDaysAhead=3\r\nRemindAt=07:30\r\n");
        QCOMPARE(marks(), (QMap<QString, QString>{{"Today", "bold"},
                                                  {"Anna", "italic"},
                                                  {"Bob", "italic"},
                                                  {"In four days", "plain"},
                                                  {"Last year", "plain"}}));
        folder.platform.clock.set({2026, 12, 17}, 0min);
        Form1->dayChangeWatcher().look();
        QCOMPARE(folder.platform.tray.tip,
                 QStringLiteral(" Tervalo \nFri 18/12 Anna (57)\nSat 19/12 Bob\n"
                                "Sun 20/12 In four days (36)"));
        QCOMPARE(marks(), (QMap<QString, QString>{{"Today", "plain"},
                                                  {"Anna", "italic"},
                                                  {"Bob", "italic"},
                                                  {"In four days", "italic"},
                                                  {"Last year", "plain"}}));
    }

    // The option, on by default, and the days ahead take effect at once.
    void theMarksFollowTheOptions() {
        ProgramFolder folder;
        start(folder, "AlertDaysAhead=2\r\n");
        QVERIFY(FormOptions->CheckBox11->isChecked());
        QCOMPARE(marks().value("Bob"), QStringLiteral("plain"));
        FormOptions->CheckBox4->setChecked(true);
        // The farthest distance of the list counts.
        FormOptions->Edit_days->setText(QStringLiteral("1, 3"));
        FormOptions->Edit_days->setModified(true);
        FormOptions->Edit_daysChange();
        QCOMPARE(marks().value("Bob"), QStringLiteral("italic"));
        FormOptions->CheckBox11->setChecked(false);
        QVERIFY(folder.settingsText().find("MarkComingDates=0\r\n") != std::string::npos);
        QCOMPARE(marks().value("Today"), QStringLiteral("plain"));
        QCOMPARE(marks().value("Bob"), QStringLiteral("plain"));

        ProgramFolder stored;
        start(stored, "MarkComingDates=0\r\n");
        QVERIFY(!FormOptions->CheckBox11->isChecked());
        QCOMPARE(marks().value("Today"), QStringLiteral("plain"));
    }
};

QTEST_MAIN(ComingDatesTest)
#include "ComingDates_qtest.moc"
