// The main window's keyboard map, menu commands and the list copied to the clipboard.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <set>

#include "app/Windows.h"
#include "platform/SystemVersion.h"
#include "platform/desktop/ButtonRepaint.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAbout.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// The start-up order by month and day is Bob (02/01), Anna (12/03), Carla (01/07). It differs from
// the file's order and from the order by name, so each expected list shows which sort was at work.
// In the grid Bob is row 1, Anna row 2 and Carla row 3.
const std::vector<FixtureReminder> ThreeReminders = {
    {"Carla", "01/07/2000|12|Work"},
    {"Anna", "12/03/1970|09|Personal"},
    {"Bob", "02/01/1985|02|Work"},
};

// Records which key presses reach a control after the main window has seen them.
class KeyRecorder : public QObject {
public:
    QList<int> keys;

protected:
    // Returning false lets the event go on to the control, so recording does not change what the
    // key does.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // keyClick also sends presses for the modifiers themselves. Skipping Ctrl and Shift
            // leaves one entry for a combination such as Ctrl+Shift+A.
            if (key != Qt::Key_Control && key != Qt::Key_Shift) {
                keys << key;
            }
        }
        return false;
    }
};

// Notes which dialog the next modal showing opens, and cancels it.
void noteNextDialog(ScriptedModalRunner& modal, QString& name) {
    // An empty name afterwards means that no dialog was opened.
    name.clear();
    // The step holds a reference to name, so the caller's string must live until the step has run.
    // Rejecting the dialog keeps the reminders as they were.
    modal.steps.push_back([&name](QDialog& dialog) {
        name = QString::fromLatin1(dialog.metaObject()->className());
        return int(QDialog::Rejected);
    });
}

}  // namespace

// Each test starts the program in a folder of its own and drives it by key presses, menu actions
// or the form's own handlers. Dialogs, message boxes, the clipboard and opened files are all
// watched through folder.platform, so a queued dialog step or message answer has to be in place
// before the command runs.
class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // An empty dialog name means that none may open, and an empty caption skips the check of the
    // title. Either way the key itself must still reach the grid.
    void keysRunTheirCommandAndStillReachTheGrid_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "TFormAddItem"
                                << "Add new date...";
        QTest::newRow("keypad plus")
            << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "TFormAddItem"
            << "Add new date...";
        // The key that carries plus and equals counts as plus even without Shift.
        QTest::newRow("plus-equals") << int(Qt::Key_Equal) << none << "TFormAddItem"
                                     << "Add new date...";
        QTest::newRow("Ctrl+Shift+A")
            << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << "TFormAddItem"
            << "Add new date...";
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "TFormAddItem"
                               << "Edit date...";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "TFormAddItem"
            << "Edit date...";
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "TFormAddItem"
                                    << "Edit date...";
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << "TFormAddItem"
                                << "Edit date...";
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "TFormAbout"
                            << "";
        // The letter alone is no command; only together with Ctrl and Shift does it add a date.
        QTest::newRow("plain A") << int(Qt::Key_A) << none << ""
                                 << "";
    }

    void keysRunTheirCommandAndStillReachTheGrid() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        Form1->StringGrid1->setCurrentTableRow(1);
        // Commands on a row look at where the mouse was last pressed as well as at the current
        // row, so a press on data row 1 is given too. After a press on row 0, the header, an edit
        // key does nothing.
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 1);
        KeyRecorder recorder;
        // The recorder goes after the window's own look at the key.
        Form1->StringGrid1->installEventFilter(&recorder);
        // Qt calls the filter installed last first. Taking the window's filter off and putting it
        // back after the recorder's makes the window see the key before the recorder, so a key the
        // window swallowed would be missing from recorder.keys.
        Form1->StringGrid1->removeEventFilter(Form1);
        Form1->StringGrid1->installEventFilter(Form1);

        QString opened;
        noteNextDialog(folder.platform.modal, opened);
        QTest::keyClick(Form1->StringGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(opened, dialog);
        if (!caption.isEmpty()) {
            QCOMPARE(FormAddItem->windowTitle(), caption);
        }
        // Exactly one entry: the window has run its command and passed the key on once.
        QCOMPARE(recorder.keys, QList<int>{key});
    }

    void deleteKeysAskLikeTheButton() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        Form1->StringGrid1->setCurrentTableRow(1);
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 1);
        // One No for each of the two keys, so nothing is deleted and the same row is there for the
        // second question.
        folder.platform.messages.answers = {MessageButton::No, MessageButton::No};
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Delete, Qt::ShiftModifier);
        QTest::keyClick(Form1->StringGrid1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(folder.platform.messages.shown.size(), size_t(2));
        QCOMPARE(folder.platform.messages.shown.back().text,
                 std::string("Sure to delete this Tervalo?"));
    }

    void anEditKeyAfterAHeaderClickDoesNothing() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // Row 0 is the header, so no reminder is chosen for the edit key to open.
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 0);
        QTest::keyClick(Form1->StringGrid1, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(folder.platform.modal.runs, 0);
    }

    void ctrlXClosesTheWindow() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        Form1->show();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(Form1->hasShutDown());
    }

    void ctrlCCopiesTheShownListInItsOrder() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        // Blank lines between the entries must not stop the settings from being read; the filter
        // on Work below depends on it.
        folder.writeSettings("[Category]\n\nCats=2\n\n2=Work\n\n");
        folder.start();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_C, Qt::ControlModifier);
        // Only names and dates are copied, with a tab between them and no line end after the last
        // row. The order is that of the grid, by month and day.
        QCOMPARE(folder.platform.clipboard.text,
                 std::string("Name\tDate\nBob\t02/01/1985\nAnna\t12/03/1970\nCarla\t01/07/2000"));

        // Filtered to "Work", which reloads and keeps the month-day sort, then sorted by name
        // both ways.
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Work"));
        Form1->ComboBox1Change();
        // Sent to the filter list instead of the grid: the window handles the shortcut whichever
        // of the two has the keyboard.
        QTest::keyClick(Form1->ComboBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(folder.platform.clipboard.text),
                 QStringLiteral("Name\tDate\nBob\t02/01/1985\nCarla\t01/07/2000"));
        Form1->SortAsHeaderClick(ReminderTable::Name);
        Form1->SortAsHeaderClick(ReminderTable::Name);
        // Noting the direction after two sorts avoids assuming which way the first one goes. The
        // third sort must reverse it: if Carla was first, the copy now begins with Bob, and
        // otherwise with Carla.
        const bool carlaFirst = Form1->table().cell(ReminderTable::Name, 1) == "Carla";
        Form1->SortAsHeaderClick(ReminderTable::Name);
        QTest::keyClick(Form1->ComboBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(folder.platform.clipboard.text,
                 std::string(carlaFirst ? "Name\tDate\nBob\t02/01/1985\nCarla\t01/07/2000"
                                        : "Name\tDate\nCarla\t01/07/2000\nBob\t02/01/1985"));
    }

    void anEmptyListCopiesTheHeaderAndALoneTab() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->CopyToClipboard();
        // With no reminders the copy still has one row, whose name and date are both empty, which
        // leaves just the tab.
        QCOMPARE(folder.platform.clipboard.text, std::string("Name\tDate\n\t"));
    }

    void aHeldClipboardIsReportedAndKeepsItsText() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // A text already in place shows that the failed copy neither clears nor replaces it.
        folder.platform.clipboard.text = "theirs";
        folder.platform.clipboard.heldElsewhere = true;
        QTest::keyClick(Form1->StringGrid1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(folder.platform.clipboard.text, std::string("theirs"));
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.back().kind, MessageKind::Error);
        QCOMPARE(folder.platform.messages.shown.back().text, std::string("Cannot open clipboard"));
    }

    void menuItemsRunTheirCommands() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // Row 2 is Anna in the start-up order; the edit dialog must open with the name from that
        // same row.
        Form1->StringGrid1->setCurrentTableRow(2);
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 2);

        QString opened;
        noteNextDialog(folder.platform.modal, opened);
        Form1->Editdate1->trigger();
        QCOMPARE(opened, QStringLiteral("TFormAddItem"));
        QCOMPARE(FormAddItem->windowTitle(), QStringLiteral("Edit date..."));
        QCOMPARE(FormAddItem->Edit1->text(), QString::fromStdString(Form1->table().cell(0, 2)));

        noteNextDialog(folder.platform.modal, opened);
        Form1->About1->trigger();
        QCOMPARE(opened, QStringLiteral("TFormAbout"));

        // Sorts by name as header clicks do: one way, then the other.
        Form1->ByName1->trigger();
        const std::string first = Form1->table().cell(ReminderTable::Name, 1);
        Form1->ByName1->trigger();
        const std::string second = Form1->table().cell(ReminderTable::Name, 1);
        // The first row is Anna in one direction and Carla in the other. Comparing sets accepts
        // either direction first but demands that the two clicks differ.
        QCOMPARE(std::set<std::string>({first, second}), std::set<std::string>({"Anna", "Carla"}));
        QCOMPARE(Form1->Sorting.SortColumn, int(ReminderTable::Name));
        Form1->ByCategory1->trigger();
        const std::string firstCategory = Form1->table().cell(ReminderTable::Category, 1);
        // Anna is the only Personal reminder among two of Work, so a sort by category puts her
        // first or last, in row 1 or row 3, depending on the direction.
        QVERIFY(firstCategory == "Personal" ||
                Form1->table().cell(ReminderTable::Category, 3) == "Personal");
        QCOMPARE(Form1->Sorting.SortColumn, int(ReminderTable::Category));

        Form1->Help2->trigger();
        const std::string help = folder.platform.messages.shown.back().text;
        QVERIFY(help.find("Ctrl+C") != std::string::npos);
        QVERIFY(help.find("right click on the toolbar") != std::string::npos);
        QVERIFY(help.find("Import contacts...") != std::string::npos);
        QVERIFY(help.find("Export calendar...") != std::string::npos);
        // The help names the data and settings files by their full paths in the folder the program
        // runs from, not just by file name.
        QVERIFY(help.find(folder.file("Tervalo.DAT")) != std::string::npos);
        QVERIFY(help.find(folder.file("Tervalo.INI")) != std::string::npos);
        QVERIFY(!Form1->Print1->isEnabled());
    }

    void showInNotepadOpensAPrivateCopyOfTheList() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        Form1->ShowinNotepad1->trigger();
        QCOMPARE(folder.platform.links.opened.size(), size_t(1));
        const QString path = QString::fromStdString(folder.platform.links.opened.front());
        QFile file(path);
        // The mask keeps just the read rights of the group and of others, and neither may be set,
        // since the copy holds personal dates.
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        // The same rows as the clipboard copy, but here the last line is ended too.
        QCOMPARE(readWholeFile(path.toStdString()),
                 std::string("Name\tDate\nBob\t02/01/1985\nAnna\t12/03/1970\nCarla\t01/07/2000\n"));
        QVERIFY(folder.platform.messages.shown.empty());
        file.remove();
    }

    void aListNoProgramOpensIsNamedAndEveryListFileGoesAtTheEnd() {
        // Declared outside the inner block so that the paths outlive the program and can be looked
        // up after it has ended.
        std::vector<std::string> paths;
        {
            ProgramFolder folder;
            folder.writeReminders(ThreeReminders);
            folder.start();
            Form1->ShowinNotepad1->trigger();
            // The second attempt is refused but still recorded in opened, which is how its path is
            // known.
            folder.platform.links.refusing = true;
            Form1->ShowinNotepad1->trigger();
            paths = folder.platform.links.opened;
            QCOMPARE(paths.size(), size_t(2));
            // Each call writes a file of its own, so a list that is still open elsewhere is not
            // overwritten.
            QVERIFY(paths[0] != paths[1]);
            QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
            const MessageRequest& box = folder.platform.messages.shown.front();
            QCOMPARE(box.kind, MessageKind::Error);
            QVERIFY(box.text.find(paths[1]) != std::string::npos);
            // Both files stay while the program runs, including the one that nothing would open.
            for (const std::string& path : paths) {
                QVERIFY(std::filesystem::exists(path));
            }
            Form1->close();
        }
        for (const std::string& path : paths) {
            QVERIFY2(!std::filesystem::exists(path), path.c_str());
        }
    }

    void theToolbarsRightClickOffersImportAndExport() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->show();
        // A right click on a button or on the filter list reaches the toolbar.
        QMenu* menu = Form1->PopupMenu_toolbar;
        // The casts give the two controls one common type, which the braced list needs.
        for (QWidget* control : {static_cast<QWidget*>(Form1->SpeedButton4),
                                 static_cast<QWidget*>(Form1->ComboBox1)}) {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         control->mapToGlobal(QPoint(5, 5)));
            // sendEvent delivers at once, so the menu has to be open when it returns; a menu that
            // waited for a choice would hold the test here.
            QCoreApplication::sendEvent(control, &rightClick);
            QVERIFY(menu->isVisible());
            // Closed each time so that the next control has to open the menu itself.
            menu->close();
        }
        QStringList captions;
        for (const QAction* item : menu->actions()) {
            // The ampersands only mark the keyboard letters in a caption, so they are removed
            // before comparing.
            captions << item->text().remove(QLatin1Char('&'));
        }
        QCOMPARE(captions, (QStringList{"Import contacts...", "Export calendar..."}));

        // Each item opens its own file dialog, as the File menu's item does.
        QStringList titles;
        for (QAction* item : menu->actions()) {
            // One step for each item, queued just before its trigger. It notes the title and
            // cancels, so neither command goes as far as a message.
            folder.platform.modal.steps.push_back([&titles](QDialog& dialog) {
                titles << dialog.windowTitle();
                return int(QDialog::Rejected);
            });
            item->trigger();
        }
        QCOMPARE(titles, (QStringList{"Import contacts", "Export calendar"}));
        QVERIFY(folder.platform.messages.shown.empty());
    }

    void releasingTabOrAltRepaintsButtonsOnNewerSystems() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        // The call returns the buttons it repainted, so the result itself can be checked. On Form2
        // the keys 18 and 9 give its one button and 13 gives none; Form1 and a null window give an
        // empty list.
        QCOMPARE(RepaintButtonControls(Form2, 18), QList<QWidget*>{Form2->Button_ok});
        QCOMPARE(RepaintButtonControls(Form2, 9), QList<QWidget*>{Form2->Button_ok});
        QVERIFY(RepaintButtonControls(Form2, 13).isEmpty());
        QVERIFY(RepaintButtonControls(Form1, 18).isEmpty());
        QVERIFY(RepaintButtonControls(nullptr, 18).isEmpty());
        // Key and window are the ones that returned a button above, so the empty results here and
        // for the next override come from the system version alone.
        overrideSystemVersion(SystemVersion{true, 5});
        QVERIFY(RepaintButtonControls(Form2, 18).isEmpty());
        overrideSystemVersion(SystemVersion{false, 10});
        QVERIFY(RepaintButtonControls(Form2, 18).isEmpty());
        // The override is set by a free function and does not belong to folder, so it is lifted
        // here before the test ends.
        overrideSystemVersion(std::nullopt);
    }
};

QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommands_qtest.moc"
