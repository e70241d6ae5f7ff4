// The notice of the coming days after each load, and the File menu's contact import and
// calendar export, with a scripted desktop on a temporary program folder. The scripted clock
// says 16/12/2026.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

namespace {

// Measured from 16/12/2026 the distances are 4, 3, 0, 2 and -1 days, in mixed order, so a sorted
// notice owes nothing to the file. Ages are the difference in years: Anna 2026 - 1969 = 57, "In
// four days" 2026 - 1990 = 36. Bob's year, 1604, counts as no year, so the notice gives him no
// age.
const std::vector<FixtureReminder> Reminders = {
    {"In four days", "20/12/1990|00|All"}, {"Bob", "19/12/1604|00|Personal"},
    {"Today", "16/12/2000|00|All"},        {"Anna", "18/12/1969|00|Work"},
    {"Last year", "15/12/2000|00|All"},
};

// Keeps the order in which the boxes appeared and ignores their kind, so one comparison checks
// number, order and wording together.
QStringList shownTexts(const ScriptedMessageBoxes& messages) {
    QStringList texts;
    for (const MessageRequest& request : messages.shown) {
        texts << QString::fromStdString(request.text);
    }
    return texts;
}

// A step that picks path in the file dialog and accepts it.
std::function<int(QDialog&)> pickFile(const std::string& path) {
    // The path is captured by value because the step runs later, when the program opens the
    // dialog, and the argument may be gone by then.
    return [path](QDialog& shown) {
        // The cast is unchecked: the step must be queued so that the next dialog to open is a file
        // dialog.
        static_cast<QFileDialog&>(shown).selectFile(QString::fromStdString(path));
        return int(QDialog::Accepted);
    };
}

}  // namespace

class DaysAheadNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void theNoticeFollowsTheAlertsOfEachLoad() {
        ProgramFolder folder;
        folder.writeReminders(Reminders);
        folder.writeSettings("[Preferences]\r\nAlertDaysAhead=3\r\n");
        folder.start();
        // The day's own match comes first in a box of its own and is not repeated in the notice.
        // With a distance of 3, days 2 and 3 are named, while day 4 and yesterday's date are left
        // out.
        QCOMPARE(shownTexts(folder.platform.messages),
                 (QStringList{"We have a match today !!\r\rToday",
                              "Coming up in the next 3 days:\r"
                              "\rAnna, 57, on Fri 18/12 (in 2 days)"
                              "\rBob on Sat 19/12 (in 3 days)"}));
        QCOMPARE(folder.platform.messages.shown.back().kind, MessageKind::Information);

        // A filter shows only its own reminders, and the notice names only those.
        folder.platform.messages.shown.clear();
        // The exact list expected below holds a single notice, so choosing the entry and calling
        // the handler must add up to one load. "Today" belongs to All, so under Personal the day's
        // match is not announced either.
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Personal"));
        Form1->ComboBox1Change();
        QCOMPARE(shownTexts(folder.platform.messages),
                 (QStringList{"Coming up in the next 3 days:\r\rBob on Sat 19/12 (in 3 days)"}));
    }

    // The settings text is placed after the [Preferences] header. Each expected notice is only the
    // beginning of a text, and an empty list means that no notice may appear at all.
    void theNoticeIsAsTheSettingAsks_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("not set") << "" << QStringList{};
        QTest::newRow("zero") << "AlertDaysAhead=0\r\n" << QStringList{};
        QTest::newRow("one day finds none") << "AlertDaysAhead=1\r\n" << QStringList{};
        // AlertDate=0 silences the notice although a distance of 3 would find Anna and Bob.
        QTest::newRow("alerts off") << "AlertDaysAhead=3\r\nAlertDate=0\r\n" << QStringList{};
        // Only the heading is given, since it is enough to show that 400 was cut to 60.
        QTest::newRow("above the limit reads as 60")
            << "AlertDaysAhead=400\r\n"
            << QStringList{"Coming up in the next 60 days:"};
        // A notice per distance, nearest first, each with the days after the nearer one's.
        QTest::newRow("a list") << "AlertDaysAhead=3, 2\r\n"
                                << QStringList{
                                       "Coming up in the next 2 days:\r\r"
                                       "Anna, 57, on Fri 18/12 (in 2 days)",
                                       "Coming up in 3 days:\r\r"
                                       "Bob on Sat 19/12 (in 3 days)"};
        // The distance 1 finds nobody and shows no box, yet it still takes up day 1: the distance
        // 4 starts at day 2, and its heading says "2 to 4 days".
        QTest::newRow("a distance with no date shows nothing")
            << "AlertDaysAhead=1,4\r\n"
            << QStringList{
                   "Coming up in 2 to 4 days:\r\rAnna, 57, on Fri 18/12 (in 2 days)"
                   "\rBob on Sat 19/12 (in 3 days)\rIn four days, 36, on Sun 20/12 (in 4 "
                   "days)"};
        // Neither x nor 0 makes a band of its own, so the 2 is treated as the nearest distance and
        // gets the "next 2 days" heading.
        QTest::newRow("entries that are no distance are left out")
            << "AlertDaysAhead=x, 0, 2\r\n"
            << QStringList{"Coming up in the next 2 days:\r\rAnna, 57, on Fri 18/12 (in 2 days)"};
    }

    void theNoticeIsAsTheSettingAsks() {
        QFETCH(QString, settings);
        QFETCH(QStringList, notices);
        ProgramFolder folder;
        folder.writeReminders(Reminders);
        folder.writeSettings("[Preferences]\r\n" + settings.toStdString());
        folder.start();
        QStringList shown = shownTexts(folder.platform.messages);
        // Rows with alerts on also show the day's match. It is dropped by its exact text so that
        // only notices are counted; with alerts off there is nothing to drop.
        shown.removeAll("We have a match today !!\r\rToday");
        // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the end
        // of shown.
        QCOMPARE(shown.size(), notices.size());
        for (qsizetype index = 0; index < notices.size(); ++index) {
            QVERIFY2(shown[index].startsWith(notices[index]), qPrintable(shown[index]));
        }
    }

    void theOptionsFieldStoresWhatTheUserTyped() {
        ProgramFolder folder;
        folder.writeReminders(Reminders);
        // Two conditions are set up at once: a stored value above the limit, and alerts switched
        // off, which must leave the field disabled at first.
        folder.writeSettings("[Preferences]\r\nAlertDaysAhead=400\r\nAlertDate=0\r\n");
        folder.start();
        QLineEdit* days = FormOptions->Edit_days;
        // Shown as it reads; stored as it was while the user leaves it alone, whatever else
        // changes.
        QCOMPARE(days->text(), QStringLiteral("60"));
        QVERIFY(!days->isEnabled());
        FormOptions->CheckBox4->setChecked(true);
        QVERIFY(days->isEnabled());
        QVERIFY(FormOptions->SpeedButton_wav->isEnabled());
        // Leaving the field untouched must not write the 60 it displays over the stored 400, and
        // neither must the change of another option that follows.
        FormOptions->Edit_daysChange();
        FormOptions->CheckBox9->setChecked(false);
        QVERIFY(folder.settingsText().find("AlertDaysAhead=400\r\n") != std::string::npos);

        // Typed, it is stored in the list's own form when the field is left.
        days->clear();
        // The field refuses the x as it is typed but accepts digits, commas and spaces, so uneven
        // spacing stays until the field is left.
        QTest::keyClicks(days, "1, 3,80x");
        QCOMPARE(days->text(), QStringLiteral("1, 3,80"));
        // Leaving the field cuts 80 to 60, orders the distances from the farthest to the nearest
        // and joins them with a comma and a space: "1, 3,80" becomes "60, 3, 1".
        FormOptions->Edit_daysChange();
        QCOMPARE(days->text(), QStringLiteral("60, 3, 1"));
        QVERIFY(folder.settingsText().find("AlertDaysAhead=60, 3, 1\r\n") != std::string::npos);
        days->clear();
        QTest::keyClicks(days, "3");
        FormOptions->Edit_daysChange();
        QVERIFY(folder.settingsText().find("AlertDaysAhead=3\r\n") != std::string::npos);

        // The next load names the days the field asks for.
        Form1->ComboBox1Change();
        // Only the last box matters here, as the same load may announce the day's match before it.
        QCOMPARE(shownTexts(folder.platform.messages).last(),
                 QString("Coming up in the next 3 days:\r"
                         "\rAnna, 57, on Fri 18/12 (in 2 days)"
                         "\rBob on Sat 19/12 (in 3 days)"));
        FormOptions->CheckBox4->setChecked(false);
        QVERIFY(!days->isEnabled());
    }

    void importingContactsAddsThemAndReloads() {
        ProgramFolder folder;
        folder.writeReminders({{"Old", "01/01/1950|04|Work"}});
        // The birthday --0131 has a day and a month but no year. It is stored under 1604, the year
        // that Bob's reminder in the other tests also uses for an unknown one.
        writeWholeFile(folder.file("friends.vcf"),
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Smith\r\nBDAY:--0131\r\n"
                       "END:VCARD\r\n");
        folder.start();
        folder.platform.modal.steps.push_back(pickFile(folder.file("friends.vcf")));
        Form1->Importcontacts1->trigger();
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{"1 reminder added, 0 already present."});
        const ReminderTable& table = Form1->table();
        // Row 0 is the header, so two reminders make three rows. Old, on 1 January, sorts before
        // 31 January, which puts the imported contact in row 2.
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.row(2), (ReminderTable::Row{"Anna Smith", "31/01/1604", "01-31",
                                                   "1604-01-31", "31", "18", "Personal", "1"}));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [2 items]"));

        // Cancelling the file dialog imports nothing.
        Form1->Importcontacts1->trigger();
        QCOMPARE(folder.platform.messages.shown.size(), 1u);
        QCOMPARE(Form1->table().rowCount(), 3);
    }

    void exportingWritesTheCalendarFile() {
        ProgramFolder folder;
        folder.writeReminders({{"Old", "01/01/1950|04|Work"}, {"Anna", "02/02/1960|04|All"}});
        folder.start();
        const std::string path = folder.file("dates.ics");
        // The path does not exist yet, so this first export creates the file; the later ones meet
        // existing files.
        folder.platform.modal.steps.push_back(pickFile(path));
        Form1->Exportcalendar1->trigger();
        QCOMPARE(shownTexts(folder.platform.messages),
                 QStringList{QString::fromStdString("2 reminders written to " + path)});
        const std::string calendar = readWholeFile(path);
        QVERIFY(calendar.starts_with("BEGIN:VCALENDAR\r\n"));
        QVERIFY(calendar.find("SUMMARY:Anna\r\n") != std::string::npos);
        QVERIFY(calendar.find("SUMMARY:Old\r\n") != std::string::npos);

        // The dialog asked before it returned an existing file, so any file is replaced; the
        // program's own reminder list never.
        folder.platform.messages.shown.clear();
        writeWholeFile(path, "notes\n");
        folder.platform.modal.steps.push_back(pickFile(path));
        Form1->Exportcalendar1->trigger();
        QVERIFY(readWholeFile(path).starts_with("BEGIN:VCALENDAR\r\n"));
        // Taken before the attempt, so that the list can be compared byte for byte after the
        // refusal.
        const std::string reminders = readWholeFile(folder.file("Tervalo.DAT"));
        folder.platform.messages.shown.clear();
        folder.platform.modal.steps.push_back(pickFile(folder.file("Tervalo.DAT")));
        Form1->Exportcalendar1->trigger();
        // Exactly one box, the error, shows that no success message follows the refused export.
        QCOMPARE(folder.platform.messages.shown.size(), 1u);
        QCOMPARE(folder.platform.messages.shown[0].kind, MessageKind::Error);
        QVERIFY(folder.platform.messages.shown[0].text.find("it is Tervalo's own file") !=
                std::string::npos);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminders);
    }
};

// The class is defined in a source file, so its generated meta-object code has to be included
// after it; without that the Q_OBJECT parts would not link.
QTEST_MAIN(DaysAheadNoticeTest)
#include "DaysAheadNotice_qtest.moc"
