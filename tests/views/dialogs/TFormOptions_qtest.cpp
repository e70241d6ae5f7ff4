// The options dialog: the boxes' settings and effects, the start-up run of the boxes that are
// on, the check-and-exit warning, the sort list, the alert prompts and the log-in start entry.
// The user's configuration folder is a temporary one for the whole run.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/Windows.h"
#include "ini/DesktopEntry.h"
#include "platform/ProgramPath.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// Plain substring search over the whole text, so a part such as "AutoRun=1" would also match
// "AutoRun=10". Checks that need the exact value append "\r\n" to the part.
bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Both files have to be on disk before the program starts, as start-up is where they are read. The
// settings land under the [Preferences] header, so each line needs its own "\r\n"; a text may also
// open a further section, as the keyboard test does with [Category].
void start(ProgramFolder& folder, const std::string& settings = "") {
    folder.writeReminders({});
    folder.writeSettings("[Preferences]\r\n" + settings);
    folder.start();
}

// Opens the options as the toolbar does; the user's part runs while they are open.
void openOptions(
    ProgramFolder& folder, std::function<void()> whileOpen = [] {}) {
    // The step is queued before the click because the click opens the dialog, and the test
    // platform then runs the step instead of waiting for a user. Without accept() the returned
    // result would not be Accepted.
    folder.platform.modal.steps.push_back([whileOpen](QDialog& dialog) {
        whileOpen();
        dialog.accept();
        return dialog.result();
    });
    Form1->SpeedButton7->click();
}

using Box = QCheckBox* TFormOptions::*;

}  // namespace

// Each test starts the program in a folder of its own, drives the global Form1 and FormOptions,
// and then compares widget states with the text of the settings file and with the messages and
// dialog runs the test platform recorded. The configuration folder is the exception: all tests
// share it, so a log-in entry written by one test is still there for those after it.
class TFormOptionsTest : public QObject {
    Q_OBJECT
private:
    // A member rather than a local, so that the folder lasts from before initTestCase to the end
    // of the last test.
    TempDir m_configFolder;
    std::string entryPath() const { return m_configFolder.file("autostart/tervalo.desktop"); }

private slots:
    // Qt Test calls this once before the first test. The variable must be set by then, or the
    // tests that tick Auto Run would write to the real log-in entry of whoever runs them.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_configFolder.path()));
    }

    void designFollowsTheButtonPlaces() {
        ProgramFolder folder;
        start(folder);
        // The designed 235 x 204, with rows for the day-change box, its time, the notification
        // box, the marking box and the days back of the missed dates below.
        QCOMPARE(FormOptions->size(), QSize(235, 320));
        // The button ends at 177 + 17 = 194, inside the designed height of 204. The added rows
        // take the 320 - 204 = 116 pixels below, so the designed part keeps its places.
        QCOMPARE(FormOptions->Button_pp_ok->geometry(), QRect(132, 177, 89, 17));
        QCOMPARE(FormOptions->windowTitle(), QStringLiteral("FormOptions"));
        QCOMPARE(FormOptions->CheckBox3->text(), QStringLiteral("Auto Run [ start at log-in ]"));
        QStringList sortItems;
        for (int index = 0; index < FormOptions->ComboBoxSort->count(); ++index) {
            sortItems << FormOptions->ComboBoxSort->itemText(index);
        }
        QCOMPARE(sortItems, QStringList({"Day", "Month", "Year"}));
        // The category list here must offer as many entries as the one in the main window.
        QCOMPARE(FormOptions->ComboBox4->count(), Form1->ComboBox1->count());
    }

    void theDayChangeAndNotificationBoxesShowAndStoreTheirKeys() {
        {
            ProgramFolder folder;
            start(folder);
            // With neither key stored, the day-change box defaults to on and the notification box
            // to off. Showing a default must not write it, which the check for the missing key
            // proves.
            QVERIFY(FormOptions->CheckBox9->isChecked());
            QVERIFY(!FormOptions->CheckBox10->isChecked());
            QVERIFY(!holds(folder.settingsText(), "ReloadOnDayChange"));
            openOptions(folder, [] {
                FormOptions->CheckBox9->click();
                FormOptions->CheckBox10->click();
            });
            QVERIFY(holds(folder.settingsText(), "ReloadOnDayChange=0\r\n"));
            QVERIFY(holds(folder.settingsText(), "DesktopNotifications=1\r\n"));
        }
        // A fresh folder with the opposite of both defaults stored, so the states seen here can
        // come only from the file and not from the clicks above.
        ProgramFolder stored;
        start(stored, "ReloadOnDayChange=0\r\nDesktopNotifications=1\r\n");
        QVERIFY(!FormOptions->CheckBox9->isChecked());
        QVERIFY(FormOptions->CheckBox10->isChecked());
    }

    // "Remind at" shows the stored time, stores a change at once, and serves the day-change box.
    void theTimeToRemindAtShowsAndStoresItsKey() {
        ProgramFolder folder;
        start(folder, "RemindAt=7:05\r\n");
        // This pointer belongs to the first program's dialog. The second program's field is
        // therefore looked up again through FormOptions further down.
        QTimeEdit* time = FormOptions->TimeEdit_remind;
        QCOMPARE(time->time(), QTime(7, 5));
        QVERIFY(time->isEnabled());
        // The change is made while the dialog is open, and the stored form is hours and minutes,
        // "18:45".
        openOptions(folder, [time] { time->setTime(QTime(18, 45)); });
        QVERIFY(holds(folder.settingsText(), "RemindAt=18:45\r\n"));
        FormOptions->CheckBox9->click();
        QVERIFY(!time->isEnabled());
        QVERIFY(!FormOptions->Label_remind->isEnabled());

        // 25:00 is no valid time, so the field falls back to 00:00. It is also disabled, because
        // the stored day-change box is off.
        ProgramFolder unset;
        start(unset, "ReloadOnDayChange=0\r\nRemindAt=25:00\r\n");
        QCOMPARE(FormOptions->TimeEdit_remind->time(), QTime(0, 0));
        QVERIFY(!FormOptions->TimeEdit_remind->isEnabled());
    }

    void storedOffValuesWriteNothingAtStart() {
        ProgramFolder folder;
        // The date format is stored already, so the start pins nothing.
        const std::string stored =
            "DateFormat=dd/MM/yyyy\r\nAlertDate=0\r\nFormStyle=fsNormal\r\n"
            "WindowState=WSMINIMIZED\r\nAutoRun=0\r\n";
        start(folder, stored);
        // Comparing the whole file catches any rewriting at start: an added default, a changed
        // order, or "WSMINIMIZED" turned into the program's own spelling.
        QCOMPARE(folder.settingsText(), "[Preferences]\r\n" + stored);
        QVERIFY(!FormOptions->SpeedButton_wav->isEnabled());
        QVERIFY(!FormOptions->SpeedButton_alert->isEnabled());
        // This holds only while no earlier test has written the entry into the shared folder. Qt
        // Test runs the slots in the order they are declared, so a test that turns Auto Run on has
        // to stay below this one.
        QVERIFY(!fileExists(entryPath()));
    }

    void storedOnValuesRunTheirHandlersAtStart() {
        ProgramFolder folder;
        start(folder,
              "WindowPosition=1\r\nWindowSize=1\r\nFormStyle=fsStayOnTop\r\nAutoRun=1\r\n"
              "AlertDate=1\r\nShowMainMenu=1\r\n");
        // The handlers ran at start, before anything built the dialog.
        QVERIFY(FormOptions.ifBuilt() == nullptr);
        QVERIFY(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Form1 is never shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() asks whether the menu bar would appear once its window does.
        QVERIFY(Form1->MainMenu1->isVisibleTo(Form1));
        QCOMPARE(readWholeFile(entryPath()), autostartEntryText(programFilePath(), true));
        // The first use of FormOptions-> builds the dialog, so the checks on Form1 and the entry
        // file come before this loop. From here on the boxes must show the same stored values that
        // the handlers have already acted on.
        for (const Box box :
             {&TFormOptions::CheckBox6, &TFormOptions::CheckBox7, &TFormOptions::CheckBox1,
              &TFormOptions::CheckBox3, &TFormOptions::CheckBox4, &TFormOptions::CheckBox8}) {
            QVERIFY((FormOptions->*box)->isChecked());
        }
        // Neither of these two has a stored key, and both default to off.
        QVERIFY(!FormOptions->CheckBox2->isChecked());
        QVERIFY(!FormOptions->CheckBox5->isChecked());
        QVERIFY(FormOptions->SpeedButton_wav->isEnabled());
    }

    // The main window read "wsMinimized" for this start before the options unticked it.
    void storedCheckAndExitUnticksStartMinimised() {
        ProgramFolder folder;
        start(folder, "WindowState=wsMinimized\r\nCheckAndExit=1\r\n");
        // The start keeps what it read although the setting is rewritten: startedMinimized() stays
        // true while the file already says wsNormal for the next start.
        QVERIFY(Form1->startedMinimized());
        QVERIFY(!FormOptions->CheckBox2->isChecked());
        QVERIFY(!FormOptions->CheckBox2->isEnabled());
        QVERIFY(holds(folder.settingsText(), "WindowState=wsNormal"));
        // The shutdown comes through the event loop, so the check is repeated while events are
        // processed instead of being made once.
        QTRY_VERIFY(Form1->hasShutDown());
    }

    void anUnreadableSettingsFileLeavesTheDialogUsable() {
        ProgramFolder folder;
        // start() cannot be used here, since it would write a settings file where this test needs
        // a folder.
        folder.writeReminders({});
        // A folder under the settings file's name cannot be opened as a file, so reading and
        // writing both fail.
        std::filesystem::create_directory(folder.file("Tervalo.INI"));
        folder.start();
        QVERIFY(FormOptions != nullptr);
        // Its creation failed on the write-back; reads give defaults, so it still opens.
        QCOMPARE(folder.platform.messages.shown.back().kind, MessageKind::Error);
        // Start-up has already shown its error, so the counts are taken now. Opening the options
        // must add one dialog run and no further message.
        const size_t boxesBefore = folder.platform.messages.shown.size();
        const int runsBefore = folder.platform.modal.runs;
        Form1->SpeedButton7->click();
        QCOMPARE(folder.platform.modal.runs, runsBefore + 1);
        QCOMPARE(folder.platform.messages.shown.size(), boxesBefore);
    }

    void everyBoxStoresItsState_data() {
        // The column holds a pointer to member and not a widget, because the data function runs
        // before the test has started a program and there is no dialog to point into yet.
        QTest::addColumn<Box>("box");
        QTest::addColumn<std::string>("ticked");
        QTest::addColumn<std::string>("unticked");
        QTest::newRow("Stay on Top")
            << &TFormOptions::CheckBox1 << std::string("FormStyle=fsStayOnTop")
            << std::string("FormStyle=fsNormal");
        QTest::newRow("Start Minimized")
            << &TFormOptions::CheckBox2 << std::string("WindowState=wsMinimized")
            << std::string("WindowState=wsNormal");
        QTest::newRow("Show main menu") << &TFormOptions::CheckBox8 << std::string("ShowMainMenu=1")
                                        << std::string("ShowMainMenu=0");
        QTest::newRow("Auto Run") << &TFormOptions::CheckBox3 << std::string("AutoRun=1")
                                  << std::string("AutoRun=0");
        QTest::newRow("Check and exit") << &TFormOptions::CheckBox5 << std::string("CheckAndExit=1")
                                        << std::string("CheckAndExit=0");
        QTest::newRow("Alert on Dates")
            << &TFormOptions::CheckBox4 << std::string("AlertDate=1") << std::string("AlertDate=0");
        QTest::newRow("Save window posit")
            << &TFormOptions::CheckBox6 << std::string("WindowPosition=1")
            << std::string("WindowPosition=0");
        QTest::newRow("Save window size") << &TFormOptions::CheckBox7 << std::string("WindowSize=1")
                                          << std::string("WindowSize=0");
    }
    void everyBoxStoresItsState() {
        QFETCH(Box, box);
        QFETCH(std::string, ticked);
        QFETCH(std::string, unticked);
        ProgramFolder folder;
        // Alerts are on when the key is missing, so without this line the first click in the
        // "Alert on Dates" row would untick the box. With it, each row starts unticked.
        start(folder, "AlertDate=0\r\n");
        QCheckBox* checkBox = FormOptions->*box;
        checkBox->click();
        // The line end makes the whole value count. The second click must then replace the value
        // with the unticked one.
        QVERIFY(holds(folder.settingsText(), ticked + "\r\n"));
        checkBox->click();
        QVERIFY(holds(folder.settingsText(), unticked + "\r\n"));
    }

    void stayOnTopActsAtOnceWhileTheOptionsAreOpen() {
        ProgramFolder folder;
        start(folder);
        // The window is shown and placed first because changing window flags in Qt hides a visible
        // window. The handler has to show it again at the same position, and a window that was
        // never shown could not reveal a failure.
        Form1->show();
        Form1->move(150, 160);
        // The flag is copied out and checked later, because a failing QVERIFY inside the lambda
        // would leave only the lambda and let the test run on.
        bool onTopWhileOpen = false;
        openOptions(folder, [&] {
            FormOptions->CheckBox1->click();
            onTopWhileOpen = Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        QVERIFY(onTopWhileOpen);
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), QPoint(150, 160));
        // The box works the same with the dialog closed: the flag goes and the window keeps its
        // place.
        FormOptions->CheckBox1->click();
        QVERIFY(!Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(Form1->pos(), QPoint(150, 160));
    }

    void showMainMenuAttachesAndRemovesTheMenuBar() {
        ProgramFolder folder;
        start(folder);
        FormOptions->CheckBox8->click();
        QVERIFY(Form1->MainMenu1->isVisibleTo(Form1));
        FormOptions->CheckBox8->click();
        QVERIFY(!Form1->MainMenu1->isVisibleTo(Form1));
    }

    void alertsOffStopTheAlertsOfLaterLoads() {
        ProgramFolder folder;
        // This reminder is due on the day the test program runs on, so start-up shows one alert.
        // The count then stays at 1 after a load with alerts off and reaches 2 after a load with
        // alerts on.
        folder.writeReminders({{"Today", "16/12/1970|00|All"}});
        folder.start();
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        FormOptions->CheckBox4->click();
        QVERIFY(!Form1->AlertEnabled);
        QVERIFY(!FormOptions->SpeedButton_wav->isEnabled());
        QVERIFY(!FormOptions->SpeedButton_alert->isEnabled());
        Form1->ComboBox1Change();
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        FormOptions->CheckBox4->click();
        QVERIFY(Form1->AlertEnabled);
        Form1->ComboBox1Change();
        QCOMPARE(folder.platform.messages.shown.size(), size_t(2));
    }

    void checkAndExitUnticksAndDisablesStartMinimised() {
        ProgramFolder folder;
        start(folder, "AlertDate=0\r\n");
        // Start Minimised is ticked first so that ticking Check and exit has something to undo, in
        // the box as well as in the file.
        FormOptions->CheckBox2->click();
        FormOptions->CheckBox5->click();
        QVERIFY(!FormOptions->CheckBox2->isChecked());
        QVERIFY(!FormOptions->CheckBox2->isEnabled());
        QVERIFY(holds(folder.settingsText(), "WindowState=wsNormal"));
        // Unticking Check and exit only enables the other box again; the tick it removed does not
        // come back.
        FormOptions->CheckBox5->click();
        QVERIFY(FormOptions->CheckBox2->isEnabled());
        QVERIFY(!FormOptions->CheckBox2->isChecked());
    }

    void closingWithCheckAndExitTickedAsksEveryTime_data() {
        QTest::addColumn<MessageButton>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Yes") << MessageButton::Yes << true;
        QTest::newRow("Cancel") << MessageButton::Cancel << false;
    }
    void closingWithCheckAndExitTickedAsksEveryTime() {
        QFETCH(MessageButton, answer);
        QFETCH(bool, kept);
        ProgramFolder folder;
        start(folder, "AlertDate=0\r\n");
        auto& messages = folder.platform.messages;
        // With the box off, closing the dialog asks nothing.
        openOptions(folder);
        QVERIFY(messages.shown.empty());
        // One answer for each of the next two closings. The first Yes keeps the box ticked, so the
        // second closing, where nothing was changed, must ask again and gets the answer of the
        // row.
        messages.answers = {MessageButton::Yes, answer};
        openOptions(folder, [] { FormOptions->CheckBox5->click(); });
        openOptions(folder);
        QCOMPARE(messages.shown.size(), size_t(2));
        const MessageRequest& warning = messages.shown.back();
        QCOMPARE(warning.kind, MessageKind::Warning);
        QCOMPARE(warning.text, std::string(CheckAndExitWarning));
        QCOMPARE(warning.buttons,
                 (std::vector<MessageButton>{MessageButton::Yes, MessageButton::Cancel}));
        // Yes leaves everything as it was. Cancel unticks the box, stores 0 and, as with a click,
        // makes Start Minimised available again.
        QCOMPARE(FormOptions->CheckBox5->isChecked(), kept);
        QVERIFY(holds(folder.settingsText(), kept ? "CheckAndExit=1" : "CheckAndExit=0"));
        QVERIFY(FormOptions->CheckBox2->isEnabled() != kept);
    }

    void theSortListShowsTheStoredPreference_data() {
        QTest::addColumn<std::string>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("1") << std::string("SortPrefer=1\r\n") << QStringLiteral("Day");
        QTest::newRow("2") << std::string("SortPrefer=2\r\n") << QStringLiteral("Month");
        QTest::newRow("3") << std::string("SortPrefer=3\r\n") << QStringLiteral("Year");
        // Stored values 1 to 3 select list rows 0 to 2. A value outside that range, like 4 here or
        // 0 below, selects nothing, which reads as an empty text, whereas a missing key shows
        // Month.
        QTest::newRow("4") << std::string("SortPrefer=4\r\n") << QString();
        QTest::newRow("0") << std::string("SortPrefer=0\r\n") << QString();
        QTest::newRow("none, month order") << std::string() << QStringLiteral("Month");
    }
    void theSortListShowsTheStoredPreference() {
        QFETCH(std::string, stored);
        QFETCH(QString, selected);
        ProgramFolder folder;
        start(folder, stored);
        openOptions(folder);
        QCOMPARE(FormOptions->ComboBoxSort->currentText(), selected);
        // Opening the dialog puts the category list on its first entry, and with that one selected
        // there is nothing to delete.
        QCOMPARE(FormOptions->ComboBox4->currentIndex(), 0);
        QVERIFY(!FormOptions->SpeedButton_cat_del->isEnabled());
    }

    // "Day" stores 1, but the running program sorts by the menu's day key. The first menu sort
    // after start-up runs descending.
    void pickingASortOrderStoresItAndSortsAtOnce_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::string>("stored");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<std::string>("first");
        QTest::newRow("Day") << 0 << std::string("SortPrefer=1") << 4 << std::string("Anna");
        QTest::newRow("Month") << 1 << std::string("SortPrefer=2") << 2 << std::string("Bob");
        QTest::newRow("Year") << 2 << std::string("SortPrefer=3") << 3 << std::string("Bob");
    }
    void pickingASortOrderStoresItAndSortsAtOnce() {
        QFETCH(int, index);
        QFETCH(std::string, stored);
        QFETCH(int, sortColumn);
        QFETCH(std::string, first);
        ProgramFolder folder;
        // The two dates tell the orders apart when sorted descending. By day 12 comes before 1, so
        // Anna is first; by month 12 comes before 3 and by year 1985 before 1970, so Bob is first.
        folder.writeReminders({{"Anna", "12/03/1970|09|All"}, {"Bob", "01/12/1985|02|All"}});
        folder.start();
        FormOptions->ComboBoxSort->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), the signal for a user's choice,
        // so the handler is called directly.
        FormOptions->ComboBoxSortChange();
        QVERIFY(holds(folder.settingsText(), stored + "\r\n"));
        QCOMPARE(Form1->Sorting.SortColumn, sortColumn);
        // The sort button of the main window must name the same order as the list in the options.
        QCOMPARE(Form1->Sortby1->defaultAction()->text(), FormOptions->ComboBoxSort->currentText());
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), first);
    }

    void theAlertPromptsStoreTheTextAsTyped_data() {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("closedBy");
        QTest::newRow("wav, ok") << true << int(QDialog::Accepted);
        // Closing the prompt by its close box stores the text just as OK does.
        QTest::newRow("wav, close box") << true << int(QDialog::Rejected);
        QTest::newRow("text, close box") << false << int(QDialog::Rejected);
    }
    void theAlertPromptsStoreTheTextAsTyped() {
        QFETCH(bool, sound);
        QFETCH(int, closedBy);
        ProgramFolder folder;
        start(folder, "WavFile=old.wav\r\n");
        QString question;
        QString proposed;
        // The step runs while the prompt is open, the moment to read its title and proposed text.
        // Both are kept for checking after the handler returns, and closedBy is handed back as the
        // dialog's result.
        folder.platform.modal.steps.push_back([&](QDialog& prompt) {
            question = prompt.windowTitle();
            proposed = Form2->Edit1->text();
            Form2->Edit1->setText(QStringLiteral("  typed  "));
            return closedBy;
        });
        // One handler serves both buttons and tells by its sender whether to ask for the sound
        // file or the text.
        FormOptions->SpeedButton_wavClick(sound ? FormOptions->SpeedButton_wav
                                                : FormOptions->SpeedButton_alert);
        QCOMPARE(question, sound ? QStringLiteral("   *.wav file to play on alarm ...")
                                 : QStringLiteral("   text to show on alarm ..."));
        // The sound prompt proposes the stored file name. No AlertText is stored, so the other
        // prompt proposes the default text.
        QCOMPARE(proposed,
                 sound ? QStringLiteral("old.wav") : QStringLiteral("We have a match today !!"));
        const std::string key = sound ? "WavFile" : "AlertText";
        // The blanks around the text must survive both in the file and in the running program, so
        // nothing on the way may trim it.
        QVERIFY(holds(folder.settingsText(), key + "=  typed  \r\n"));
        QCOMPARE(sound ? Form1->AlarmSoundFile : Form1->AlarmText, std::string("  typed  "));
    }

    void enterAndEscapeDoNotCloseTheDialog() {
        ProgramFolder folder;
        start(folder);
        FormOptions->show();
        // A plain QDialog rejects on Escape, and Return presses its default button. Here neither
        // key may close the dialog while a box has the focus.
        QTest::keyClick(FormOptions->CheckBox1, Qt::Key_Escape);
        QTest::keyClick(FormOptions->CheckBox1, Qt::Key_Return);
        QVERIFY(FormOptions->isVisible());
        FormOptions->activateWindow();
        FormOptions->Button_pp_ok->setFocus();
        // Focus arrives only once the window is active, which can take a few events, so the test
        // waits before it sends the key.
        QTRY_VERIFY(FormOptions->Button_pp_ok->hasFocus());
        QTest::keyClick(FormOptions->Button_pp_ok, Qt::Key_Return);
        QVERIFY(!FormOptions->isVisible());
        QCOMPARE(FormOptions->result(), int(QDialog::Accepted));
    }

    // Tab visits the boxes in their designed order ("Check and exit..." 5th), each flat button
    // after the control it serves, so a keyboard can pick a category and delete it.
    void theKeyboardReachesEveryControl() {
        ProgramFolder folder;
        // Tab skips disabled widgets, so the settings have to enable the whole chain: alerts on
        // for the sound and text buttons, and a category to delete for the delete button.
        start(folder, "AlertDate=1\r\n[Category]\r\nCats=2\r\n2=Work\r\n");
        // show() bypasses the usual way of opening, so the preparation that goes with it is called
        // by hand.
        FormOptions->PrepareForShowing(1);
        FormOptions->show();
        FormOptions->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormOptions));
        FormOptions->ComboBox4->setFocus();
        QTRY_VERIFY(FormOptions->ComboBox4->hasFocus());
        // Two steps down from the first entry reach "Work", and selecting it is what enables the
        // delete button.
        QTest::keyClick(FormOptions->ComboBox4, Qt::Key_Down);
        QTest::keyClick(FormOptions->ComboBox4, Qt::Key_Down);
        QCOMPARE(FormOptions->ComboBox4->currentText(), QStringLiteral("Work"));
        QVERIFY(FormOptions->SpeedButton_cat_del->isEnabled());
        FormOptions->CheckBox1->setFocus();
        QTRY_VERIFY(FormOptions->CheckBox1->hasFocus());
        // CheckBox1 stands at both ends, so the comparison also proves that Tab wraps round from
        // the OK button.
        QList<QWidget*> expected{FormOptions->CheckBox1,           FormOptions->CheckBox2,
                                 FormOptions->CheckBox8,           FormOptions->CheckBox3,
                                 FormOptions->CheckBox5,           FormOptions->Edit_days,
                                 FormOptions->CheckBox4,           FormOptions->SpeedButton_wav,
                                 FormOptions->SpeedButton_alert,   FormOptions->CheckBox6,
                                 FormOptions->CheckBox7,           FormOptions->ComboBox4,
                                 FormOptions->SpeedButton_cat_add, FormOptions->SpeedButton_cat_del,
                                 FormOptions->ComboBoxSort,        FormOptions->CheckBox9,
                                 FormOptions->TimeEdit_remind,     FormOptions->CheckBox10,
                                 FormOptions->CheckBox11,          FormOptions->SpinEdit_missed,
                                 FormOptions->Button_pp_ok,        FormOptions->CheckBox1};
        // Tab goes from the hours of "Remind at" to its minutes first.
        expected.insert(expected.indexOf(FormOptions->TimeEdit_remind),
                        FormOptions->TimeEdit_remind);
        // The walk begins at the widget that has the focus and stops at the expected length, so a
        // broken chain gives a failed comparison and not an endless loop.
        QList<QWidget*> visited{QApplication::focusWidget()};
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
        // The flat buttons stay flat; the space bar clicks the one with the focus.
        QVERIFY(FormOptions->SpeedButton_wav->autoRaise());
        FormOptions->SpeedButton_wav->setFocus();
        QTRY_VERIFY(FormOptions->SpeedButton_wav->hasFocus());
        // Queued before the key press, because the space bar opens the prompt at once.
        folder.platform.modal.steps.push_back([](QDialog& prompt) {
            Form2->Edit1->setText(QStringLiteral("bell.wav"));
            prompt.accept();
            return prompt.result();
        });
        QTest::keyClick(FormOptions->SpeedButton_wav, Qt::Key_Space);
        QVERIFY(holds(folder.settingsText(), "WavFile=bell.wav\r\n"));
        FormOptions->hide();
    }

    // A screen reader hears what every box does, the two below the line included.
    void everyBoxIsDescribed() {
        ProgramFolder folder;
        start(folder);
        // Searching for the children covers a box added later as well, and the message names the
        // box that lacks a description.
        for (QCheckBox* box : FormOptions->findChildren<QCheckBox*>()) {
            QVERIFY2(!box->accessibleDescription().isEmpty(), qPrintable(box->text()));
        }
    }

    void theOptionsOpenFromEveryBinding() {
        ProgramFolder folder;
        start(folder);
        Form1->show();
        Form1->SpeedButton7->click();
        Form1->Preferences1->trigger();
        Form1->AddCategory1->trigger();
        Form1->DeleteCategory1->trigger();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_O, Qt::ControlModifier);
        // One run for each of the five ways in: toolbar button, three menu actions and Ctrl+O in
        // the grid.
        QCOMPARE(folder.platform.modal.runs, 5);
    }

    void autoRunWritesTheLogInEntry() {
        ProgramFolder folder;
        start(folder);
        FormOptions->CheckBox3->click();
        // Read before the second click, which rewrites the same file.
        const std::string enabled = readWholeFile(entryPath());
        QCOMPARE(enabled, autostartEntryText(programFilePath(), true));
        QVERIFY(holds(enabled, "Exec=\"" + folder.file("tervalo") + "\"\n"));
        FormOptions->CheckBox3->click();
        const std::string disabled = readWholeFile(entryPath());
        // Unticking keeps the entry and marks it hidden instead of deleting the file; the command
        // stays in it. The quotes hold a path with spaces together as one argument.
        QVERIFY(holds(disabled, "Hidden=true\n"));
        QVERIFY(holds(disabled, "Exec=\"" + folder.file("tervalo") + "\"\n"));
    }

    void anEntryThatCannotBeWrittenIsShownAfterTheSetting() {
        ProgramFolder folder;
        start(folder);
        // A plain file stands where the configuration folder should be, so no autostart folder can
        // be made below it and writing the entry fails.
        const std::string notAFolder = folder.file("plain file");
        writeWholeFile(notAFolder, "");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(notAFolder));
        FormOptions->CheckBox3->click();
        // The variable is restored before the first check, because a failing QVERIFY returns from
        // the test at once and would leave the wrong folder set for the tests that follow.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_configFolder.path()));
        // The setting is stored even though the entry could not be written, and the error names
        // the full path that failed.
        QVERIFY(holds(folder.settingsText(), "AutoRun=1\r\n"));
        QCOMPARE(folder.platform.messages.shown.back().kind, MessageKind::Error);
        QCOMPARE(folder.platform.messages.shown.back().text,
                 "Unable to write to " + notAFolder + "/autostart/tervalo.desktop");
    }
};

// This main creates the application object that widgets need before any test runs. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TFormOptionsTest)
#include "TFormOptions_qtest.moc"
