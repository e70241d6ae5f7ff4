// Adding, editing and deleting reminders from the main window, checked against the reminder
// file byte for byte.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Windows.h"
#include "store/DiskRoom.h"
#include "store/FailingFileStep.h"
#include "support/InQuotes.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// Record numbers count from 0 in file order, so Anna is record 0, Bob 1 and Carla 2. None of the
// dates falls on 16/12, the day of the scripted clock, and tests that count the boxes rely on a
// start with this list showing none.
const std::vector<FixtureReminder> ThreeReminders = {
    {"Anna", "12/03/1970|09|Personal"},
    {"Bob", "02/01/1985|02|All"},
    {"Carla", "01/07/2000|12|Work"},
};

// The user's part in the dialog: fill in the fields and press "ok".
std::function<int(QDialog&)> fillAndPressOk(const QString& name, const std::string& date,
                                            int colour, const QString& category,
                                            bool* keyPreviewWhileOpen = nullptr) {
    // Captures by value, because the step is queued and runs only after this function has
    // returned. keyPreviewWhileOpen is copied as a pointer, so the caller's bool must still exist
    // when the dialog opens.
    return [=](QDialog& shown) {
        auto& dialog = static_cast<TFormAddItem&>(shown);
        // The form's flag has to be sampled here: it is off only while the dialog is open and is
        // back on by the time the click returns.
        if (keyPreviewWhileOpen != nullptr) {
            *keyPreviewWhileOpen = Form1->KeyPreview;
        }
        // Starting from Rejected means that an Accepted returned below was set by this press of
        // "ok" and is not left over from an earlier run of the dialog.
        dialog.setResult(QDialog::Rejected);
        dialog.Edit1->setText(name);
        dialog.Edit2->setMaskedText(date);
        // The index is what ends up in the file, as two digits: 3 is stored as "03", 18 as "18".
        dialog.ComboBox3->setCurrentIndex(colour);
        // findText gives -1 for a category the box does not hold, and that would clear the
        // selection, so callers must pass a listed name.
        dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(category));
        dialog.Button_okClick();
        return dialog.result();
    };
}

// Selects the table row that shows the record of the given number.
void selectRecord(int recordNumber) {
    const ReminderTable& table = Form1->table();
    // Row 0 is the header, so the records start at row 1.
    for (int row = 1; row < table.rowCount(); ++row) {
        // The record number is looked up in its column, because a row's place in the table need
        // not be the record's place in the file.
        if (table.cell(ReminderTable::RecordNumber, row) == std::to_string(recordNumber)) {
            Form1->StringGrid1->setCurrentTableRow(row);
            // The handler is called directly, as no real mouse event is sent. The row it is given
            // matters: after a call with row 0 an edit does nothing.
            Form1->StringGrid1MouseDown(Qt::LeftButton, 0, row);
            return;
        }
    }
    // QFAIL marks the test as failed but returns from this helper only, so the caller goes on with
    // the row that was selected before.
    QFAIL("no row shows that record");
}

enum class ListCommand { Add, Edit, Delete };

// Runs a command on the row of record 1; the user fills the dialog or answers Yes. during runs
// while the dialog or the question is open.
void runCommand(ProgramFolder& folder, ListCommand command,
                const std::function<void()>& during = {}) {
    // The table must have a row for record 1, which is Bob in ThreeReminders.
    selectRecord(1);
    // The record these values produce is "24/12/1990|03|All" under the name Emil. Tests that
    // expect a successful write compare with exactly that.
    auto fill = fillAndPressOk("Emil", "24/12/1990", 3, "All");
    // The dialog step and the Yes are both queued whatever the command is: add and edit use the
    // first, delete the second. during runs before the fields are filled, so its change falls
    // between the opening of the dialog and the press of "ok".
    folder.platform.modal.steps.push_back([fill, during](QDialog& shown) {
        if (during) {
            during();
        }
        return fill(shown);
    });
    folder.platform.messages.answers.push_back(MessageButton::Yes);
    // Delete opens no dialog, so during hangs on its question instead. The text is compared
    // because other boxes, such as a refusal or an alert of the reload, must not run during a
    // second time.
    folder.platform.messages.onShow = [during](const MessageRequest& request) {
        if (during && request.text == "Sure to delete this Tervalo?") {
            during();
        }
    };
    QToolButton* button = command == ListCommand::Add    ? Form1->SpeedButton4
                          : command == ListCommand::Edit ? Form1->SpeedButton6
                                                         : Form1->SpeedButton5;
    button->click();
    // The hook holds a copy of during, which may refer to the caller's locals, so it is taken away
    // before a later question can run it.
    folder.platform.messages.onShow = {};
}

// Sorted, so that comparisons do not depend on the order of the rows. An empty list still has one
// blank row under the header and therefore gives one empty name, not an empty vector.
std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    const ReminderTable& table = Form1->table();
    for (int row = 1; row < table.rowCount(); ++row) {
        names.push_back(table.cell(ReminderTable::Name, row));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Shared by the data functions of tests that need nothing but the command, one row for each of the
// three.
void addCommands() {
    QTest::addColumn<ListCommand>("command");
    QTest::newRow("add") << ListCommand::Add;
    QTest::newRow("edit") << ListCommand::Edit;
    QTest::newRow("delete") << ListCommand::Delete;
}

}  // namespace

// Lets a ListCommand travel through the test table, where QFETCH reads it back. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ListCommand)

class ReminderEditingTest : public QObject {
    Q_OBJECT
private slots:
    void addingToAnEmptyListFillsTheFirstRow() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        // Starts as true, so the check for false below also proves that the dialog step ran.
        bool keyPreview = true;
        folder.platform.modal.steps.push_back(
            fillAndPressOk("Dora", "5/3/2024", 9, "Personal", &keyPreview));
        Form1->SpeedButton4->click();
        QVERIFY(!keyPreview);
        QVERIFY(Form1->KeyPreview);
        QCOMPARE(FormAddItem->windowTitle(), QStringLiteral("Add new date..."));
        const ReminderTable& table = Form1->table();
        // The header and one reminder: the new record takes over the blank row of the empty list
        // instead of going below it, which would give 3.
        QCOMPARE(table.rowCount(), 2);
        // The date typed as 5/3/2024 is padded to 05/03/2024, and the other date columns follow
        // from it: month and day "03-05", the full date "2024-03-05" and the day "05". Colour 9
        // becomes "09", and the first record has number 0.
        QCOMPARE(table.row(1), (ReminderTable::Row{"Dora", "05/03/2024", "03-05", "2024-03-05",
                                                   "05", "09", "Personal", "0"}));
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")),
                 reminderFileBytes({{"Dora", "05/03/2024|09|Personal"}}));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [1 items]"));
    }

    void addingAppendsARecordAndARow() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        folder.platform.modal.steps.push_back(fillAndPressOk("Emil", "24/12/1990", 18, "All"));
        // Goes through the menu action, where the other tests click the tool button.
        Form1->AddDate1->trigger();
        const ReminderTable& table = Form1->table();
        // The header, the three old rows and the new one, which is row 4 but record 3, because
        // records count from 0.
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(table.cell(ReminderTable::Name, 4), std::string("Emil"));
        QCOMPARE(table.cell(ReminderTable::RecordNumber, 4), std::string("3"));
        auto expected = ThreeReminders;
        expected.push_back({"Emil", "24/12/1990|18|All"});
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(expected));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [4 items]"));
    }

    void editingOverwritesTheRecordInPlace() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        selectRecord(1);
        // Kept from before the edit, so the checks at the end show that the changed reminder
        // stayed in its row.
        const int row = Form1->StringGrid1->currentTableRow();
        folder.platform.modal.steps.push_back([](QDialog& shown) {
            auto& dialog = static_cast<TFormAddItem&>(shown);
            // The dialog opens with the row's values.
            const bool filled = dialog.Edit1->text() == QLatin1String("Bob") &&
                                dialog.Edit2->maskedText() == "02/01/1985" &&
                                dialog.ComboBox3->currentIndex() == 2 &&
                                dialog.ComboBox2->currentText() == QLatin1String("All");
            // The QCOMPARE macro returns without a value and cannot be used in a step that returns
            // int. Wrong values in the fields reject the dialog instead, and the comparison with
            // the file then fails.
            return filled ? fillAndPressOk("Bobby", "03/01/1985", 4, "Personal")(shown)
                          : int(QDialog::Rejected);
        });
        Form1->SpeedButton6->click();
        QCOMPARE(FormAddItem->windowTitle(), QStringLiteral("Edit date..."));
        auto expected = ThreeReminders;
        expected[1] = {"Bobby", "03/01/1985|04|Personal"};
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(expected));
        QCOMPARE(Form1->table().cell(ReminderTable::Name, row), std::string("Bobby"));
        // The key must follow the new date: 02/01 gave "01-02", 03/01 gives "01-03".
        QCOMPARE(Form1->table().cell(ReminderTable::MonthDayKey, row), std::string("01-03"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
    }

    void addingThenEditingTheNewRowOverwritesTheAppendedRecord() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        folder.platform.modal.steps.push_back(fillAndPressOk("New", "01/01/2001", 0, "All"));
        // Steps are used in the order they were queued: the first fills the dialog of the add,
        // this one the dialog of the edit.
        folder.platform.modal.steps.push_back(fillAndPressOk("Newer", "02/01/2001", 1, "All"));
        Form1->SpeedButton4->click();
        // Record 3 is the one just appended. The edit must find it by that number without a reload
        // in between, or it would append again or hit another record.
        selectRecord(3);
        // Ctrl+Return in the grid opens the edit dialog, as the button does.
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Return, Qt::ControlModifier);
        auto expected = ThreeReminders;
        expected.push_back({"Newer", "02/01/2001|01|All"});
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(expected));
    }

    void editingAfterAHeaderClickDoesNothing() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // Row 0 is the header, so after this click there is no record to edit.
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 0);
        Form1->SpeedButton6->click();
        Form1->StringGrid1DblClick();
        // runs counts the dialogs opened, so 0 means that neither the button nor the double click
        // got that far.
        QCOMPARE(folder.platform.modal.runs, 0);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(ThreeReminders));
    }

    void editingAnEmptyListDoesNothing() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->SpeedButton6->click();
        Form1->StringGrid1DblClick();
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Return);
        QCOMPARE(folder.platform.modal.runs, 0);
        // The start may have left its own box about a new file. Any other text in last place would
        // come from one of the three tries to edit.
        QVERIFY(folder.platform.messages.shown.empty() ||
                folder.platform.messages.shown.back().text == "New data file !");
    }

    void anUnchangedStoredNameIsWrittenBackAsItWas_data() {
        QTest::addColumn<std::string>("storedName");
        QTest::newRow("45 characters") << std::string(45, 'n');
        // 50 bytes of Windows-1252, 80 in UTF-8.
        QTest::newRow("Windows-1252") << std::string(30, '\xFC') + std::string(20, 'x');
    }
    // Only the colour changes, from 09 to 04, and the name field is left alone. The file must then
    // keep the name's stored bytes, even where the text shown is a UTF-8 conversion of them and
    // longer than the original.
    void anUnchangedStoredNameIsWrittenBackAsItWas() {
        QFETCH(std::string, storedName);
        ProgramFolder folder;
        folder.writeReminders({{storedName, "12/03/1970|09|Personal"}});
        folder.start();
        const QString shownName =
            QString::fromStdString(Form1->table().cell(ReminderTable::Name, 1));
        QString nameInDialog;
        folder.platform.modal.steps.push_back([&nameInDialog](QDialog& shown) {
            auto& dialog = static_cast<TFormAddItem&>(shown);
            nameInDialog = dialog.Edit1->text();
            dialog.ComboBox3->setCurrentIndex(4);
            dialog.Button_okClick();
            return dialog.result();
        });
        Form1->SpeedButton6->click();
        QCOMPARE(nameInDialog, shownName);
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), shownName.toStdString());
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")),
                 reminderFileBytes({{storedName, "12/03/1970|04|Personal"}}));
    }

    void cancelChangesNothing() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // Spoils the title on purpose: the check at the end passes only if the cancelled command
        // sets it again.
        Form1->setWindowTitle("changed");
        // No step is queued, so the scripted dialog is counted as run and ends without "ok".
        Form1->SpeedButton4->click();
        QCOMPARE(folder.platform.modal.runs, 1);
        QCOMPARE(Form1->table().rowCount(), 4);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(ThreeReminders));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
    }

    void deletingRemovesTheSelectedRecord_data() {
        QTest::addColumn<int>("record");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    // The position matters because the records after the deleted one move up: without Anna, Bob
    // becomes record 0 and Carla record 1.
    void deletingRemovesTheSelectedRecord() {
        QFETCH(int, record);
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        selectRecord(record);
        folder.platform.messages.answers.push_back(MessageButton::Yes);
        Form1->SpeedButton5->click();
        const MessageRequest& question = folder.platform.messages.shown.back();
        QCOMPARE(question.text, std::string("Sure to delete this Tervalo?"));
        QVERIFY(!question.topLeft);
        auto expected = ThreeReminders;
        expected.erase(expected.begin() + record);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(expected));
        // Deleting must not leave a backup copy beside the list.
        QVERIFY(!fileExists(folder.file("Tervalo.BAK")));
        // The reload renumbers the rows and counts them.
        const ReminderTable& table = Form1->table();
        QCOMPARE(table.rowCount(), 3);
        for (int row = 1; row < table.rowCount(); ++row) {
            // Each row is checked through its number, not its place in the table. A number that
            // was not renewed would name the wrong reminder, or be past the end, where at()
            // throws.
            const auto number = std::stoul(table.cell(ReminderTable::RecordNumber, row));
            QCOMPARE(table.cell(ReminderTable::Name, row), expected.at(number).name);
        }
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [2 items]"));
    }

    void answeringNoDeletesNothing() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        folder.platform.messages.answers.push_back(MessageButton::No);
        QTest::keyClick(Form1->StringGrid1, Qt::Key_Delete);
        // The question is the only box, since a start with this list shows none.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(ThreeReminders));
    }

    void anEmptyListAsksNothing() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->SpeedButton5->click();
        QVERIFY(folder.platform.messages.shown.empty());
    }

    // A reminder without a name, or with blanks for one, is a reminder like any other, even in
    // the first row: it is counted, edited, added after and deleted.
    void aBlankNamedReminderIsLikeAnyOther_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    // The hard part is that an empty list also shows a blank first row, so the name alone cannot
    // tell whether a reminder is there.
    void aBlankNamedReminderIsLikeAnyOther() {
        QFETCH(QString, name);
        const FixtureReminder unnamed{name.toStdString(), "12/03/1970|09|All"};
        ProgramFolder folder;
        folder.writeReminders({unnamed});
        folder.start();
        QVERIFY(!Form1->table().isEmpty());
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [1 items]"));

        folder.platform.modal.steps.push_back(fillAndPressOk("Emil", "24/12/1990", 18, "All"));
        Form1->SpeedButton4->click();
        // The header and two reminders: the add goes below the unnamed row and does not take it
        // over, as it would in an empty list.
        QCOMPARE(Form1->table().rowCount(), 3);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")),
                 reminderFileBytes({unnamed, {"Emil", "24/12/1990|18|All"}}));

        selectRecord(0);
        // The date proves that the dialog opened on the unnamed record. The step then rejects, so
        // the file is unchanged for the deletion.
        std::string dateShown;
        folder.platform.modal.steps.push_back([&dateShown](QDialog& shown) {
            dateShown = static_cast<TFormAddItem&>(shown).Edit2->maskedText();
            return int(QDialog::Rejected);
        });
        Form1->SpeedButton6->click();
        QCOMPARE(dateShown, std::string("12/03/1970"));

        selectRecord(0);
        folder.platform.messages.answers.push_back(MessageButton::Yes);
        Form1->SpeedButton5->click();
        QCOMPARE(folder.platform.messages.shown.back().text,
                 std::string("Sure to delete this Tervalo?"));
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")),
                 reminderFileBytes({{"Emil", "24/12/1990|18|All"}}));
    }

    void deletingTheOnlyReminderLeavesAnEmptyFileAndAlertsAgain() {
        ProgramFolder folder;
        // Today's 16/12 matches the scripted clock, so each load with this reminder shows one
        // alert. Other is there to be deleted first and cause such a load.
        folder.writeReminders({{"Today", "16/12/1970|00|All"}, {"Other", "01/01/1970|00|All"}});
        folder.start();
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        selectRecord(1);
        folder.platform.messages.answers.push_back(MessageButton::Yes);
        Form1->Deletedate1->trigger();
        // The question, then the alert of the reload.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(3));
        QCOMPARE(folder.platform.messages.shown.back().text,
                 std::string("We have a match today !!\r\rToday"));
        // With Other gone, Today is the only record left, still number 0.
        selectRecord(0);
        folder.platform.messages.answers.push_back(MessageButton::Yes);
        Form1->SpeedButton5->click();
        // The file stays, with no bytes in it.
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), std::string());
        QVERIFY(Form1->table().isEmpty());
    }

    void aReadOnlyListIsShownAndEveryChangeRefused_data() { addCommands(); }
    void aReadOnlyListIsShownAndEveryChangeRefused() {
        QFETCH(ListCommand, command);
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        const std::string path = folder.file("Tervalo.DAT");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        folder.start();
        QCOMPARE(shownNames(), (std::vector<std::string>{"Anna", "Bob", "Carla"}));
        // A copy, so that the whole table can be compared after the refused command.
        const ReminderTable before = Form1->table();
        folder.platform.messages.shown.clear();

        runCommand(folder, command);

        // The refusal comes before the dialog or the question opens: no dialog ran, and the single
        // box is the refusal itself. What runCommand queued stays unused.
        QCOMPARE(folder.platform.modal.runs, 0);
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.front().text,
                 "The reminder list \"" + path + "\" is read-only; changes cannot be saved.");
        QCOMPARE(readWholeFile(path), reminderFileBytes(ThreeReminders));
        QCOMPARE(Form1->table().rowCount(), before.rowCount());
        for (int row = 0; row < before.rowCount(); ++row) {
            QVERIFY(Form1->table().row(row) == before.row(row));
        }
    }

    void aTextInPlaceOfTheListIsShownAndEveryChangeRefused_data() {
        QTest::addColumn<ListCommand>("command");
        QTest::addColumn<bool>("oldList");
        QTest::newRow("old list, add") << ListCommand::Add << true;
        QTest::newRow("old list, edit") << ListCommand::Edit << true;
        QTest::newRow("old list, delete") << ListCommand::Delete << true;
        QTest::newRow("calendar, add") << ListCommand::Add << false;
    }
    // An old list whose conversion found the disk full at the start, and a text that is no list:
    // shown as they read (the old list's reminders, nothing of the other) and never written into.
    void aTextInPlaceOfTheListIsShownAndEveryChangeRefused() {
        QFETCH(ListCommand, command);
        QFETCH(bool, oldList);
        ProgramFolder folder;
        const std::string path = folder.file("Tervalo.DAT");
        // The old list mixes two forms of reminder, a bare date and one with colour and category.
        // The calendar text is no list at all.
        const std::string text =
            oldList ? "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|02|All\r\nCarla\r\n01/07/2000\r\n"
                    : "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
        writeWholeFile(path, text);
        {
            // The disk is full only within this block. The command runs with room again, so its
            // refusal rests on what the start found, not on a second failure.
            const DiskRoom fullDisk(0);
            folder.start();
        }
        // A reference to the live list of boxes: after the clear below it shows what the command
        // adds.
        const auto& shown = folder.platform.messages.shown;
        QVERIFY(!shown.empty());
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QVERIFY(shown.front().text.find(inQuotes(path)) != std::string::npos);
        const std::vector<std::string> expected =
            oldList ? std::vector<std::string>{"Anna", "Bob", "Carla"}
                    : std::vector<std::string>{""};
        QCOMPARE(shownNames(), expected);
        folder.platform.messages.shown.clear();

        // The calendar text gives no row for record 1, so runCommand could not select one. The
        // button is clicked directly instead.
        if (oldList) {
            runCommand(folder, command);
        } else {
            Form1->SpeedButton4->click();
        }

        QCOMPARE(folder.platform.modal.runs, 0);
        QCOMPARE(shown.size(), size_t(1));
        QVERIFY(shown.front().text.find(inQuotes(path)) != std::string::npos);
        QVERIFY(shown.front().text.find(oldList ? "could not be converted" : "is a text") !=
                std::string::npos);
        QCOMPARE(readWholeFile(path), text);
        // The refused command must not put a copy of the text beside the list either.
        QVERIFY(!fileExists(folder.file("Tervalo.DAT.txt")));
    }

    void aListChangedOnDiskIsNotWrittenButLoadedAgain_data() {
        QTest::addColumn<ListCommand>("command");
        QTest::addColumn<int>("change");
        // The order must match the cases of the switch in the test, which gets the index: 0 is
        // replaced, 4 is rewritten in place, and 3, grown, is the default case.
        const char* changes[] = {"replaced", "deleted", "truncated", "grown",
                                 "rewritten in place, times kept"};
        for (int change = 0; change < 5; ++change) {
            for (ListCommand command : {ListCommand::Add, ListCommand::Edit, ListCommand::Delete}) {
                const char* name = command == ListCommand::Add    ? "add"
                                   : command == ListCommand::Edit ? "edit"
                                                                  : "delete";
                QTest::addRow("%s, %s", changes[change], name) << command << change;
            }
        }
    }
    // Another program changes the list while the dialog or the question is open.
    void aListChangedOnDiskIsNotWrittenButLoadedAgain() {
        QFETCH(ListCommand, command);
        QFETCH(int, change);
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        const std::string path = folder.file("Tervalo.DAT");
        const std::vector<FixtureReminder> replacement = {{"Xaver", "01/01/2001|00|All"},
                                                          {"Yvonne", "02/02/2002|00|All"}};
        std::string changedContent;
        runCommand(folder, command, [&] {
            switch (change) {
                case 0:
                    // Written under another name and moved over the list, so the path leads to a
                    // different file afterwards.
                    writeWholeFile(path + ".new", reminderFileBytes(replacement));
                    std::filesystem::rename(path + ".new", path);
                    break;
                case 1:
                    std::filesystem::remove(path);
                    break;
                case 2:
                    // Unlike the deletion, this keeps the same file, with a length of 0.
                    std::filesystem::resize_file(path, 0);
                    break;
                case 4: {
                    // The user meant Bob (record 1); another program put Xaver there.
                    const auto time = std::filesystem::last_write_time(path);
                    std::vector<FixtureReminder> rewritten = ThreeReminders;
                    rewritten[1] = replacement.front();
                    writeWholeFile(path, reminderFileBytes(rewritten));
                    // The list still has three records of fixed size, so with the old time put
                    // back neither length nor modification time gives the change away.
                    std::filesystem::last_write_time(path, time);
                    break;
                }
                default:
                    writeWholeFile(
                        path, reminderFileBytes(ThreeReminders) + recordBytes(replacement.front()));
            }
            // Taken while the command is still waiting, so any byte it writes later shows up in
            // the comparison. A deleted list counts as empty.
            changedContent = fileExists(path) ? readWholeFile(path) : std::string();
        });

        QCOMPARE(readWholeFile(path), changedContent);
        std::vector<std::string> expected;
        // Each record is RecordSize bytes long and starts with the length of the name, followed by
        // the name: for Xaver a 5, then five characters.
        for (std::size_t at = 0; at < changedContent.size(); at += RecordSize) {
            const auto length = static_cast<unsigned char>(changedContent[at]);
            expected.push_back(changedContent.substr(at + 1, length));
        }
        std::sort(expected.begin(), expected.end());
        // An empty file is shown as one blank row, which shownNames gives as one empty name.
        QCOMPARE(shownNames(), expected.empty() ? std::vector<std::string>{""} : expected);
        const std::string message = "The reminder list \"" + path +
                                    "\" was changed by another program, so nothing was saved. "
                                    "The list is loaded again as it is now.";
        const auto& shown = folder.platform.messages.shown;
        // Looks for the message among all boxes, because the reload may show others of its own.
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [&](const MessageRequest& box) { return box.text == message; }));
    }

    // While the window is open another user gets at the list's folder: the folder is made
    // writable for others, or (as root plays it) the list is swapped for another user's link to a
    // file of the user's. The reload after the refused change checks the folder and the links
    // again: it refuses, and nothing is written to the list or through the link afterwards.
    void aReloadChecksTheFolderAndTheLinksAgain_data() {
        QTest::addColumn<bool>("plantLink");
        QTest::newRow("folder open to others") << false;
        QTest::newRow("another user's link") << true;
    }
    void aReloadChecksTheFolderAndTheLinksAgain() {
        QFETCH(bool, plantLink);
        if (plantLink && ::geteuid() != 0) {
            QSKIP("needs root to give the link to another user");
        }
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        const std::string path = folder.file("Tervalo.DAT");
        // An empty name gives the folder's path with a slash at the end; the expected message
        // below cuts that last character off.
        const std::string programFolder = folder.file("");
        // Lies outside the program folder, so a write to victim.txt could only come through the
        // planted link.
        TempDir elsewhere;
        const std::string victim = elsewhere.file("victim.txt");
        writeWholeFile(victim, "the user's own file");
        std::string expected;
        runCommand(folder, ListCommand::Add, [&] {
            if (plantLink) {
                std::filesystem::remove(path);
                std::filesystem::create_symlink(victim, path);
                // lchown changes the owner of the link itself. The file it leads to stays the
                // user's, so only the link can be the reason for the refusal.
                QCOMPARE(::lchown(path.c_str(), 65534, 65534), 0);
            } else {
                // Shortening the list to one record makes the waiting add notice a change and load
                // again. That reload is what meets the opened folder.
                writeWholeFile(path, reminderFileBytes({ThreeReminders[0]}));
                ::chmod(programFolder.c_str(), 0777);
            }
            // With the link planted this reads the text of victim.txt through it.
            expected = readWholeFile(path);
        });
        const std::string refusal =
            plantLink ? "Cannot follow \"" + path + "\": it is a link that is not yours"
                      : "Others may write the folder \"" +
                            programFolder.substr(0, programFolder.size() - 1) + "\"";
        auto& shown = folder.platform.messages.shown;
        QVERIFY(std::any_of(shown.begin(), shown.end(), [&](const MessageRequest& box) {
            // Only the beginning of the message is fixed here; what follows it is left open.
            return box.kind == MessageKind::Error && box.text.starts_with(refusal);
        }));
        shown.clear();
        // Both commands run without during, so the file and the link's target must stay as they
        // are although nothing new changes on disk.
        runCommand(folder, ListCommand::Add);
        runCommand(folder, ListCommand::Edit);

        ::chmod(programFolder.c_str(), 0700);
        QCOMPARE(readWholeFile(path), expected);
        QCOMPARE(readWholeFile(victim), std::string("the user's own file"));
        QVERIFY(!shown.empty());
    }

    // The import writes the file on its own; the reload after it makes that the list we know.
    void editingRightAfterAnImportIsWritten() {
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        writeWholeFile(folder.file("friends.vcf"),
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dora\r\nBDAY:1990-12-24\r\n"
                       "END:VCARD\r\n");
        folder.start();
        // Plays the user's choice in the file dialog, which runs through the same scripted steps
        // as the add dialog.
        folder.platform.modal.steps.push_back([&folder](QDialog& shown) {
            static_cast<QFileDialog&>(shown).selectFile(
                QString::fromStdString(folder.file("friends.vcf")));
            return int(QDialog::Accepted);
        });
        Form1->Importcontacts1->trigger();
        // The header, the three old reminders and the imported one.
        QCOMPARE(Form1->table().rowCount(), 5);
        folder.platform.messages.shown.clear();

        runCommand(folder, ListCommand::Edit);

        // A box here would mean that the import's own write was taken for a change by another
        // program and the edit was refused.
        QVERIFY(folder.platform.messages.shown.empty());
        const std::string content = readWholeFile(folder.file("Tervalo.DAT"));
        QCOMPARE(content.size(), 4 * RecordSize);
        // Record 1 begins one RecordSize into the file: Bob's place now holds Emil, and the length
        // above shows that nothing was appended.
        QCOMPARE(content.substr(RecordSize, RecordSize),
                 recordBytes(FixtureReminder{"Emil", "24/12/1990|03|All"}));
    }

    void aFailedWriteLeavesTheTableAsTheFile_data() {
        QTest::addColumn<ListCommand>("command");
        QTest::newRow("add") << ListCommand::Add;
        QTest::newRow("edit") << ListCommand::Edit;
    }
    void aFailedWriteLeavesTheTableAsTheFile() {
        QFETCH(ListCommand, command);
        ProgramFolder folder;
        folder.writeReminders(ThreeReminders);
        folder.start();
        // In force until the end of the test, so it covers the reopening on the next line as well
        // as the command's write.
        FailingFileStep failing(FileStep::Write, "Tervalo.DAT");
        Form1->ComboBox1Change();  // reopens the reminder file under the failing writes
        folder.platform.messages.shown.clear();

        runCommand(folder, command);

        // One error and nothing else: the user is told once.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.front().kind, MessageKind::Error);
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(ThreeReminders));
        // The new name must not stay in the table when its record did not reach the file, or later
        // record numbers would not fit the file.
        QCOMPARE(shownNames(), (std::vector<std::string>{"Anna", "Bob", "Carla"}));
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in a
// source file, so the generated .moc has to be included after it.
QTEST_MAIN(ReminderEditingTest)
#include "ReminderEditing_qtest.moc"
