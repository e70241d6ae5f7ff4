// The main window's start-up sequence, check-and-exit mode and shut-down sequence, with a
// scripted desktop on a temporary program folder.
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "app/Windows.h"
#include "platform/FileSystemCalls.h"
#include "support/ProgramFolder.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// The file order differs from the sorted order on purpose: by month and day it becomes Carla
// (01/01), Anna (12/03), Bob (16/12). Bob's day and month are also the scripted clock's today, so
// a start with alerts on raises one box for him.
const std::vector<FixtureReminder> ThreeReminders = {
    {"Anna", "12/03/1970|09|Personal"},
    {"Bob", "16/12/1985|02|All"},
    {"Carla", "01/01/2000|12|Work"},
};

// Keeps the texts in the order the boxes were raised, so one comparison with a list checks
// wording, order and count together.
std::vector<std::string> shownTexts(const ScriptedMessageBoxes& boxes) {
    std::vector<std::string> texts;
    for (const auto& request : boxes.shown) {
        texts.push_back(request.text);
    }
    return texts;
}

}  // namespace

// Each test writes its files into a fresh ProgramFolder before start(), because the start-up reads
// them, and looks at Form1 after it. Qt Test takes a slot ending in _data as the source of rows
// for the slot of the same name and runs that one once for each row.
class MainWindowLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderCreatesTheReminderFile() {
        ProgramFolder folder;
        folder.start();
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        // QCOMPARE leaves the test when it fails, so front() is reached with exactly one box in
        // the list.
        const MessageRequest& box = folder.platform.messages.shown.front();
        QCOMPARE(box.text, std::string("New data file !"));
        // The position is optional, so its presence is tested before the coordinates are read
        // through it.
        QVERIFY(box.topLeft && box.topLeft->x == 170 && box.topLeft->y == 280);
        QVERIFY(fileExists(folder.file("Tervalo.DAT")));
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")).size(), size_t(0));
        // With no reminders the caption takes the four zeros of the count label's design text, not
        // a counted "0".
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [0000 items]"));
        // Row 0 holds the headings, and an empty list still keeps one blank row below it, hence 2
        // and not 1. cell() takes the column first, then the row.
        QCOMPARE(Form1->table().rowCount(), 2);
        QCOMPARE(Form1->table().cell(0, 0), std::string("Name"));
        QCOMPARE(Form1->table().cell(6, 0), std::string("Category"));
        // The first start stores the date format it pins and the day its alerts checked; the
        // options' start-up run of the boxes that are on writes back the one default that is on.
        QCOMPARE(folder.settingsText(),
                 std::string("[Preferences]\r\nDateFormat=dd/MM/yyyy\r\n"
                             "LastDayChecked=2026-12-16\r\nAlertDate=1\r\n"));
    }

    // Covers the three cases of the old text, a name line followed by a value line. Anna's bare
    // date is completed with "|18|All", Bob's value already has all its fields and stays as it is,
    // and Carla has no value line and is dropped and named in the box.
    void aLegacyTextIsConvertedBeforeTheFirstLoad() {
        ProgramFolder folder;
        writeWholeFile(folder.file("Tervalo.DAT"),
                       "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Personal\r\nCarla\r\n");
        // The conversion is marked done before its box waits for the user; the test program
        // tells no version, so the mark is the first record release's.
        std::string settingsBehindTheBox;
        // The callback runs while the box is up, so it catches the settings as they are on disk at
        // that moment. Reading them after start() could not tell whether the mark was written
        // before or after the box.
        folder.platform.messages.onShow = [&](const MessageRequest&) {
            settingsBehindTheBox = folder.settingsText();
        };
        folder.start();
        QVERIFY(settingsBehindTheBox.find("SubVersion=2\r\n") != std::string::npos);
        const auto& boxes = folder.platform.messages.shown;
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().kind, MessageKind::Plain);
        QVERIFY(!boxes.front().topLeft);
        std::string expected =
            "Database was converted to new format\r\rThe old list was kept as \"";
        expected += folder.file("Tervalo.DAT.txt");
        expected += "\".\r\r1 name without a date was left out:\rCarla";
        QCOMPARE(boxes.front().text, expected);
        QCOMPARE(
            readWholeFile(folder.file("Tervalo.DAT")),
            reminderFileBytes({{"Anna", "12/03/1970|18|All"}, {"Bob", "02/01/1985|09|Personal"}}));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [2 items]"));
        // Bob's 02/01 sorts before Anna's 12/03, although Anna comes first in the converted file.
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Bob"));
    }

    // The start goes on and loads no record from the text; the next start looks again.
    void aTextThatIsNoReminderListIsLeftUntouchedAndNamed() {
        ProgramFolder folder;
        const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
        writeWholeFile(folder.file("Tervalo.DAT"), calendar);
        folder.start();
        const auto& boxes = folder.platform.messages.shown;
        QVERIFY(!boxes.empty());
        QCOMPARE(boxes.front().kind, MessageKind::Warning);
        std::string expected = "\"";
        expected += folder.file("Tervalo.DAT");
        expected +=
            "\" is a text but no reminder list of an older release: it was not converted "
            "and was left untouched. Nothing can be saved to it; move it out of the folder to "
            "start a new list.";
        QCOMPARE(boxes.front().text, expected);
        // The load that follows the warning must not add an error box of its own about the same
        // file.
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY(Form1->table().isEmpty());
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), calendar);
        QVERIFY(!fileExists(folder.file("Tervalo.DAT.txt")));
        // The missing mark is what makes a later start look for the old format again. Storing it
        // here would make that start treat the calendar text as an already converted list.
        QVERIFY(folder.settingsText().find("SubVersion") == std::string::npos);
    }

    // The year plays no part in the order: by full date Anna (1970) would come first and Carla
    // (2000) last, while by month and day Carla leads.
    void startShowsTheRemindersSortedByMonthAndDay() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
        const ReminderTable& table = Form1->table();
        QCOMPARE(table.cell(ReminderTable::Name, 1), std::string("Carla"));
        QCOMPARE(table.cell(ReminderTable::Name, 2), std::string("Anna"));
        QCOMPARE(table.cell(ReminderTable::Name, 3), std::string("Bob"));
        // Record numbers count from 0 in file order and stay with the reminder when rows are
        // sorted: Bob is the second record, so he has "1" although he stands in row 3.
        QCOMPARE(table.cell(ReminderTable::RecordNumber, 3), std::string("1"));
        QCOMPARE(Form1->Sorting.SortColumn, 2);
        QCOMPARE(Form1->Sorting.Tag, 0);
        // The selection starts on row 1, the first reminder, since row 0 is the heading row.
        QCOMPARE(Form1->Sorting.ClickedRow, 1);
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 1);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("All"));
        // QMainWindow::menuBar() creates an empty bar when none is set, so a null check would
        // prove nothing. The comparison shows that MainMenu1 is not installed unless the setting
        // asks for it.
        QVERIFY(Form1->menuBar() != Form1->MainMenu1);
    }

    // A reminder alerts when its day and month are today's, whatever its year: 1970, 1999 and even
    // 2030, which is later than the clock's 2026, all match 16/12, while 17/12 does not.
    void alertsComeOneAfterAnotherInFileOrder() {
        ProgramFolder folder;
        folder.writeReminders({{"First", "16/12/1970|00|All"},
                               {"Other day", "17/12/1970|00|All"},
                               {"Second", "16/12/2030|00|Work"},
                               {"Third", "16/12/1999|00|All"}});
        folder.writeSettings("[Preferences]\r\nWavFile=bell\r\nAlertText=Look !\r\n");
        std::vector<int> rowsFilledAtEachBox;
        std::vector<int> rowsShownAtEachBox;
        // The main window is still being created while its load raises the alerts; the grid
        // shows the rows filled so far behind each box.
        folder.platform.messages.onShow = [&](const MessageRequest&) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* mainWindow = qobject_cast<TForm1*>(window)) {
                    // The table counts its heading row and the grid's model does not, so one is
                    // taken off here to make the two numbers comparable.
                    rowsFilledAtEachBox.push_back(mainWindow->table().rowCount() - 1);
                    rowsShownAtEachBox.push_back(mainWindow->StringGrid1->model()->rowCount());
                }
            }
        };
        folder.start();
        QCOMPARE(
            shownTexts(folder.platform.messages),
            (std::vector<std::string>{"Look !\r\rFirst", "Look !\r\rSecond", "Look !\r\rThird"}));
        // Each alert is raised as soon as its own row is filled. "First" shows with 1 row, "Other
        // day" fills row 2 silently, so "Second" shows with 3 and "Third" with 4. Alerts held back
        // to the end of the load would give 4, 4, 4.
        QCOMPARE(rowsFilledAtEachBox, (std::vector<int>{1, 3, 4}));
        QCOMPARE(rowsShownAtEachBox, rowsFilledAtEachBox);
        QCOMPARE(folder.platform.sound.played, (std::vector<std::string>{"bell", "bell", "bell"}));
    }

    // The reminder falls on today, so the silence can come from nothing but AlertDate=0. It must
    // still be loaded into the grid.
    void alertsOffShowNothing() {
        ProgramFolder folder;
        folder.writeReminders({{"Today", "16/12/1970|00|All"}});
        folder.writeSettings("[Preferences]\nAlertDate=0\n");
        folder.start();
        QVERIFY(folder.platform.messages.shown.empty());
        QVERIFY(folder.platform.sound.played.empty());
        QCOMPARE(Form1->table().cell(0, 1), std::string("Today"));
    }

    // The load stops at the first date that does not exist. 31/02 has the right form but is no day
    // of the calendar, so the record after it is not reached.
    void aBadDateStopsTheStartUp() {
        ProgramFolder folder;
        folder.writeReminders({{"Good", "01/02/2000|00|All"},
                               {"Bad", "31/02/2000|00|All"},
                               {"Never read", "01/03/2000|00|All"}});
        folder.start();
        QCOMPARE(shownTexts(folder.platform.messages),
                 (std::vector<std::string>{"'31/02/2000' is not a valid date"}));
        QCOMPARE(folder.platform.messages.shown.front().kind, MessageKind::Error);
        const ReminderTable& table = Form1->table();
        // Three rows are the heading row, "Good" and "Bad"; the third record got none.
        QCOMPARE(table.rowCount(), 3);
        // The headings are filled in once the load has succeeded, so here the first one is still
        // blank.
        QCOMPARE(table.cell(0, 0), std::string());
        // The failing row is left half filled: the name is set before the date is checked, the
        // record number after it.
        QCOMPARE(table.cell(ReminderTable::Name, 2), std::string("Bad"));
        QCOMPARE(table.cell(ReminderTable::RecordNumber, 2), std::string());
        // The rest of the start-up did not run: the caption keeps its design text.
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !"));
        // The other windows' part of the start-up runs all the same: the options' boxes are
        // loaded, and "Alert on Dates", on by default, is written back.
        QVERIFY(folder.settingsText().find("AlertDate=1") != std::string::npos);
    }

    // A FIFO in place of the reminder file (which a read would wait on for a writer) or a link
    // to a device: the start ends at once with the error, whether the old text format is looked
    // for first or not, and the list is empty. The same FIFO as the settings file reads as empty
    // and takes no write.
    void aFifoOrADeviceAtTheDataFilesIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("device");
        // Empty settings mean that no settings file is written, so the check for the old text
        // format is the first to touch the list. With SubVersion=2 that check is passed over and
        // the normal load meets the FIFO or device. An empty device stands for a FIFO.
        QTest::newRow("FIFO, old format looked for") << ""
                                                     << "";
        QTest::newRow("FIFO, converted") << "[Preferences]\nSubVersion=2\n"
                                         << "";
        QTest::newRow("device") << "[Preferences]\nSubVersion=2\n"
                                << "/dev/zero";
    }
    void aFifoOrADeviceAtTheDataFilesIsRefusedAtOnce() {
        QFETCH(QString, settings);
        QFETCH(QString, device);
        ProgramFolder folder;
        const std::string list = folder.file("Tervalo.DAT");
        if (device.isEmpty()) {
            QCOMPARE(::mkfifo(list.c_str(), 0600), 0);
        } else {
            // Reading /dev/zero never reaches an end, so a load that followed the link and read to
            // the end of the file would hang.
            std::filesystem::create_symlink(device.toStdString(), list);
        }
        if (!settings.isEmpty()) {
            folder.writeSettings(settings.toStdString());
        }
        folder.start();
        const std::vector<std::string> shown = shownTexts(folder.platform.messages);
        QVERIFY(!shown.empty());
        // Only the first box is compared, so boxes that come after the refusal do not matter here.
        QCOMPARE(shown.front(), "Cannot read \"" + list +
                                    "\": it is not a regular file but a folder, a device, a "
                                    "FIFO or a socket");
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string());
    }

    void aFifoAtTheSettingsFileIsNeitherWaitedOnNorWritten() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        const std::string settings = folder.file("Tervalo.INI");
        QCOMPARE(::mkfifo(settings.c_str(), 0600), 0);
        folder.start();
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Carla"));
        // The box has two parts: the write that failed, and under it the reason, which is the
        // refusal to read something that is no regular file.
        const std::string failure = "Unable to write to " + settings + "\nCannot read \"" +
                                    settings +
                                    "\": it is not a regular file but a folder, a device, a "
                                    "FIFO or a socket";
        // Bob's alert shows that the defaults, alerts on and the standard text, apply when the
        // settings cannot be read. The failure follows once, not once for each setting that could
        // not be stored.
        QCOMPARE(shownTexts(folder.platform.messages),
                 (std::vector<std::string>{"We have a match today !!\r\rBob", failure}));
        // A save that put a new file in place of the old one would have turned the FIFO into a
        // regular file.
        QVERIFY(std::filesystem::is_fifo(settings));
    }

    // Every start-up write fails on a folder in place of the settings file; the reminders load
    // with the defaults all the same, and the failure is shown after them.
    void aSettingsFileThatIsAFolderStillLoadsTheReminders() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        std::filesystem::create_directory(folder.file("Tervalo.INI"));
        folder.start();
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Carla"));
        // The load's alert comes first; then the start-up's failure, once, although the options
        // dialog's creation fails the same way when it writes back a setting that is on.
        const std::string failure =
            "Unable to write to " + folder.file("Tervalo.INI") + "\nIs a directory";
        QCOMPARE(shownTexts(folder.platform.messages),
                 (std::vector<std::string>{"We have a match today !!\r\rBob", failure}));
        QCOMPARE(folder.platform.messages.shown[1].kind, MessageKind::Error);
    }

    void menuBarFollowsTheSetting() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings("[Preferences]\nShowMainMenu=1\n");
        folder.start();
        QCOMPARE(Form1->menuBar(), Form1->MainMenu1);
    }

    // The switch counts only as the first argument and in lower case; in the other rows the stored
    // CheckAndExit=1 stays in force.
    void checkAndExitSwitchOffArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("active");
        QTest::newRow("-cx") << QStringList{"-cx"} << false;
        QTest::newRow("other case") << QStringList{"-CX"} << true;
        QTest::newRow("second argument") << QStringList{"x", "-cx"} << true;
        QTest::newRow("none") << QStringList{} << true;
    }
    void checkAndExitSwitchOffArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, active);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings("[Preferences]\r\nCheckAndExit=1\r\n");
        folder.start(arguments);
        QCOMPARE(Form1->CheckAndExitActive, active);
        // Besides stopping the mode for this run, the switch stores it as off. Without the switch
        // no CheckAndExit=0 may appear.
        QCOMPARE(folder.settingsText().find("CheckAndExit=0") != std::string::npos, !active);
    }

    void checkAndExitClosesAtTheFirstShowingAndKeepsThePosition() {
        ProgramFolder folder;
        folder.writeReminders({{"Today", "16/12/1970|00|All"}});
        folder.writeSettings(
            "[Preferences]\r\nCheckAndExit=1\r\nWindowPosition=1\r\nWindowPositLeft=40\r\n"
            "WindowPositTop=50\r\n");
        folder.start();
        // The alert has already been shown during start(), before the window is shown and closes
        // itself.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        Form1->show();
        QVERIFY(Form1->x() < 0);
        // The close arrives through the event loop, so the test has to keep events running until
        // the shut-down is done.
        QTRY_VERIFY(Form1->hasShutDown());
        QVERIFY(!Form1->isVisible());
        const std::string settings = folder.settingsText();
        // WindowPosition=1 asks for the position to be stored, but the window now stands left of
        // the screen. Storing that place would bring it back out of sight at the next normal
        // start, so the old 40 and 50 must survive.
        QVERIFY(settings.find("WindowPositLeft=40") != std::string::npos);
        QVERIFY(settings.find("WindowPositTop=50") != std::string::npos);
    }

    // The test never calls show(), so the exit cannot depend on a first showing as it does in a
    // normal start: start() itself has to end the start-up phase and lead to the close.
    void minimisedStartStillHonoursCheckAndExit() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings("[Preferences]\nCheckAndExit=1\nWindowState=wsMinimized\n");
        folder.start();
        QVERIFY(!Form1->StartingUp);
        QTRY_VERIFY(Form1->hasShutDown());
    }

    void shutDownStoresGeometryOnlyWhenAsked_data() {
        QTest::addColumn<std::string>("flags");
        QTest::addColumn<bool>("position");
        QTest::addColumn<bool>("size");
        QTest::newRow("neither") << std::string("") << false << false;
        QTest::newRow("position only") << std::string("WindowPosition=1\r\n") << true << false;
        QTest::newRow("size only") << std::string("WindowSize=1\r\n") << false << true;
        QTest::newRow("both") << std::string("WindowPosition=1\r\nWindowSize=1\r\n") << true
                              << true;
    }
    void shutDownStoresGeometryOnlyWhenAsked() {
        QFETCH(std::string, flags);
        QFETCH(bool, position);
        QFETCH(bool, size);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings("[Preferences]\r\n" + flags);
        folder.start();
        Form1->show();
        Form1->move(77, 88);
        // A width of 300 lies between the limits of sizeLimits(), 198 plus two borders and 460
        // plus four, for borders up to 51 pixels, so it can be stored as it was set.
        Form1->setOuterSize(300, 320);
        QVERIFY(Form1->close());
        QVERIFY(Form1->hasShutDown());
        const std::string settings = folder.settingsText();
        // Comparing the search result with the flag checks both ways: the value is stored when
        // asked for and absent when not.
        QCOMPARE(settings.find("WindowPositLeft=77") != std::string::npos, position);
        QCOMPARE(settings.find("WindowPositTop=88") != std::string::npos, position);
        QCOMPARE(settings.find("WindowWidth=300") != std::string::npos, size);
        QCOMPARE(settings.find("WindowHeight=320") != std::string::npos, size);
    }

    void storedGeometryIsRestoredAtStart() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(
            "[Preferences]\nWindowPosition=1\nWindowPositLeft=-3000\nWindowPositTop=20\n"
            "WindowSize=1\nWindowWidth=400\nWindowHeight=300\n");
        folder.start();
        // -3000 is far off the screen but within the 16-bit range, so clampStoredCoordinate()
        // returns it unchanged and the window goes exactly there.
        QCOMPARE(Form1->pos(), QPoint(-3000, 20));
        QCOMPARE(Form1->outerSize(), QSize(400, 300));
    }

    void hostileStoredGeometryIsBroughtWithinLimits_data() {
        QTest::addColumn<std::string>("values");
        QTest::newRow("smallest integers") << std::string(
            "WindowPositLeft=-2147483648\nWindowPositTop=-2147483648\n"
            "WindowWidth=-2147483648\nWindowHeight=-2147483648\n");
        QTest::newRow("largest integers") << std::string(
            "WindowPositLeft=2147483647\nWindowPositTop=2147483647\n"
            "WindowWidth=2147483647\nWindowHeight=2147483647\n");
        // Mixes two hexadecimal notations with values just outside the limits; -40000, for
        // example, is clamped to -32768. The checks are on ranges alone, so they hold whether a
        // notation is understood or falls back to a default.
        QTest::newRow("mixed") << std::string(
            "WindowPositLeft=$7FFFFFFF\nWindowPositTop=-40000\nWindowWidth=-1\n"
            "WindowHeight=0x7FFFFFFF\n");
    }
    void hostileStoredGeometryIsBroughtWithinLimits() {
        QFETCH(std::string, values);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings("[Preferences]\nWindowPosition=1\nWindowSize=1\n" + values);
        folder.start();
        Form1->show();
        const QPoint position = Form1->pos();
        QVERIFY(position.x() >= -32768 && position.x() <= 32767);
        QVERIFY(position.y() >= -32768 && position.y() <= 32767);
        const QSize size = Form1->outerSize();
        // 1000 is a loose bound that leaves room for the window borders: the widest size allowed
        // is 460 plus four borders, which stays within it for borders up to 135 pixels. The height
        // has no fixed bound, as its limit is the screen's height.
        QVERIFY(size.width() > 0 && size.width() <= 1000);
        QVERIFY(size.height() > 0);
        QVERIFY(Form1->close());
    }

    void aFailingSettingsWriteIsReportedAndTheProgramStillEnds() {
        ProgramFolder folder;
        folder.writeReminders({});
        // WindowSize=1 gives the shut-down something to write, so that the failing write is
        // reached.
        folder.writeSettings("[Preferences]\r\nWindowSize=1\r\n");
        folder.start();
        Form1->show();
        const auto realWrite = fileSystemCalls().write;
        fileSystemCalls().write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        // The result is kept and the real write put back before any check. A failing QVERIFY
        // leaves the test at once, and the later tests would then run with a write that always
        // fails.
        const bool closed = Form1->close();
        fileSystemCalls().write = realWrite;
        QVERIFY(closed);
        QVERIFY(Form1->hasShutDown());
        QCOMPARE(folder.platform.messages.shown.back().text,
                 "Unable to write to " + folder.file("Tervalo.INI") + "\nNo space left on device");
        // The failed save leaves the settings file without the new width.
        QVERIFY(folder.settingsText().find("WindowWidth") == std::string::npos);
    }

    void anExitCommandClosesThroughTheShutDown() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->show();
        // Ctrl+X goes to the grid, the widget that has to pass the command on. The shut-down is
        // finished when keyClick() returns, so no waiting is needed.
        QTest::keyClick(Form1->StringGrid1, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(Form1->hasShutDown());
    }
};

QTEST_MAIN(MainWindowLifecycleTest)
#include "MainWindowLifecycle_qtest.moc"
