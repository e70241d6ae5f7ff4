// Adding and deleting categories: the settings, the three category lists and the reminder
// records of a deleted category.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/Windows.h"
#include "settings/SettingsFile.h"
#include "store/FailingFileStep.h"
#include "store/ReminderFile.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/CategoryManager.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

namespace {

// Cats is the highest key in use, not the number of names: user categories start at key 2, so
// Cats=4 covers the three names under 2, 3 and 4. With the built-in "All" and "Personal" in front,
// the lists filled from these settings hold five entries.
const std::string WorkFamilyClub = "[Category]\r\nCats=4\r\n2=Work\r\n3=Family\r\n4=Club\r\n";

// The "Category" section as "Cats" and the keys 2 up to one past it (start-up writes other
// settings of its own).
std::string categoryKeys(const ProgramFolder& folder) {
    const SettingsFile settings(folder.file("Tervalo.INI"));
    const int cats = settings.ReadInteger("Category", "Cats", 1);
    std::string keys = std::string("Cats=") + std::to_string(cats);
    for (int key = 2; key <= cats + 1; ++key) {
        keys += ';';
        keys += std::to_string(key);
        keys += '=';
        // The default marks a missing key in its place, so a gap in the numbering stays visible in
        // the result instead of closing up.
        keys += settings.ReadString("Category", std::to_string(key), "<none>");
    }
    return keys;
}

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int index = 0; index < box->count(); ++index) {
        items << box->itemText(index);
    }
    return items;
}

// The captions of the Category menu's items from "All" on.
QStringList categoryMenuFilters() {
    const QList<QAction*> items = Form1->Category1->actions();
    QStringList captions;
    // Form1->All1 must be an action of this menu: otherwise indexOf gives -1 and the loop would
    // start before the first item. Entries in front of it are left out, so the result can be
    // compared directly with the items of a category box.
    for (qsizetype index = items.indexOf(Form1->All1); index < items.size(); ++index) {
        captions << items[index]->text();
    }
    return captions;
}

// The user's part in the name prompt: type a name and close it, by "ok" or by the close box.
std::function<int(QDialog&)> typeName(const QString& name, bool closeBox = false,
                                      QString* caption = nullptr) {
    // The step runs only when the prompt opens, after typeName has returned, so the name is
    // captured by value. The caption goes back through a pointer, so its target must still exist
    // at the click that opens the prompt.
    return [=](QDialog& prompt) {
        if (caption != nullptr) {
            *caption = prompt.windowTitle();
        }
        // The cast holds only if this step meets the name prompt. Steps therefore have to be
        // queued in the order in which the dialogs will open.
        static_cast<TForm2&>(prompt).Edit1->setText(name);
        return closeBox ? int(QDialog::Rejected) : int(QDialog::Accepted);
    };
}

// Two reminders use "Work", so its deletion has more than one record to move. Bob is in "All" from
// the start and Dora is in "Club", which shows whether records of other categories stay untouched.
// The category is the last part of the record, behind the second bar.
const std::vector<FixtureReminder> FourReminders = {
    {"Anna", "12/03/1970|09|Work"},
    {"Bob", "02/01/1985|02|All"},
    {"Carla", "01/07/2000|12|Work"},
    {"Dora", "24/12/1990|05|Club"},
};

// The user's part in the options dialog: pick a category, note whether "del" came on, press it.
std::function<int(QDialog&)> deleteCategory(const QString& name, bool* delEnabled = nullptr) {
    // The step works on the global FormOptions and ignores the dialog it is handed, so it fits
    // only a click that opens the options.
    return [=](QDialog&) {
        FormOptions->ComboBox4->setCurrentIndex(FormOptions->ComboBox4->findText(name));
        // The change handler is called by hand so that the dialog has reacted to the pick before
        // "del" is read and pressed.
        FormOptions->ComboBox4Change();
        // This has to be read before the click: a successful deletion selects "All" again, which
        // switches the button off.
        if (delEnabled != nullptr) {
            *delEnabled = FormOptions->SpeedButton_cat_del->isEnabled();
        }
        // Qt ignores click() on a disabled button, so for a built-in category this step changes
        // nothing.
        FormOptions->SpeedButton_cat_del->click();
        // The dialog is left as rejected, and the deletion stands all the same: it takes effect at
        // the click on "del", not when the options are confirmed.
        return int(QDialog::Rejected);
    };
}

}  // namespace

// Plays the user's part in the real windows and then compares what a category change touches:
// settings keys, reminder file, category boxes and Category menu. A test writes its files into a
// ProgramFolder before start(), so that the windows come up with them. It then queues dialog steps
// and message answers, and only after that clicks, because the click runs the dialogs to their end
// before it returns. When one dialog opens another, the outer dialog's step is queued first.
class CategoryManagementTest : public QObject {
    Q_OBJECT
private slots:
    void plusPlusAddsTheCategoryToEveryList() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        QString caption;
        folder.platform.modal.steps.push_back(typeName("sports", false, &caption));
        FormAddItem->SpeedButton_cat->click();

        QCOMPARE(caption, QStringLiteral("   new category type ..."));
        // The prompt typed "sports": the name gets its capital letter before it is stored, and the
        // prompt's own field shows the changed name too.
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Sports"));
        const QStringList expected{"All", "Personal", "Work", "Family", "Club", "Sports"};
        QCOMPARE(itemsOf(FormAddItem->ComboBox2), expected);
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(FormAddItem->ComboBox2->currentText(), QStringLiteral("Sports"));
        // The new name takes the next key, so Cats goes from 4 to 5 and "Sports" stands under 5,
        // matching its place at the end of the lists.
        QCOMPARE(categoryKeys(folder),
                 std::string("Cats=5;2=Work;3=Family;4=Club;5=Sports;6=<none>"));
        QVERIFY(folder.platform.messages.shown.empty());

        // The prompt's close box counts as "ok".
        folder.platform.modal.steps.push_back(typeName("Chess", true));
        FormAddItem->SpeedButton_cat->click();
        QCOMPARE(itemsOf(Form1->ComboBox1).last(), QStringLiteral("Chess"));
    }

    // An empty message means that no message box may appear at all: a blank name is dropped
    // silently, the other names are refused with a reason.
    void refusedAndBlankNamesChangeNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("case of a user category")
            << "FAMILY"
            << "A category with same name already exists,\rso it won't be added to category list.";
        // The comparison ignores case and covers the built-in names, which are not in the
        // settings.
        QTest::newRow("case of a built-in")
            << "all"
            << "A category with same name already exists,\rso it won't be added to category list.";
        // The bar separates the parts of a stored reminder, as in "12/03/1970|09|Work", so a name
        // containing one would split the record in the wrong place.
        QTest::newRow("separator") << "R|D"
                                   << "A category name cannot contain the character \"|\",\rso "
                                      "it won't be added to category list.";
        // Nine letters, a blank and seven letters make 17 characters, one more than the 16
        // allowed.
        QTest::newRow("too long")
            << "Seventeen letters"
            << "A category name is stored with each reminder in at most 16 characters (fewer with "
               "accented letters),\rso it won't be added to category list.";
    }

    void refusedAndBlankNamesChangeNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        folder.platform.modal.steps.push_back(typeName(typed));
        FormAddItem->SpeedButton_cat->click();

        QCOMPARE(categoryKeys(folder), std::string("Cats=4;2=Work;3=Family;4=Club;5=<none>"));
        // Five are the two built-ins and the three names from the settings, so a refused name has
        // reached neither list.
        QCOMPARE(itemsOf(FormAddItem->ComboBox2).size(), 5);
        QCOMPARE(itemsOf(Form1->ComboBox1).size(), 5);
        if (message.isEmpty()) {
            QVERIFY(folder.platform.messages.shown.empty());
        } else {
            QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
            QCOMPARE(QString::fromStdString(folder.platform.messages.shown.front().text), message);
        }
    }

    // No settings are written beforehand, so only the built-ins exist and the first user category
    // has to take key 2 and set Cats to 2.
    void optionsAddButtonAddsToTheOptionsListToo() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        folder.platform.modal.steps.push_back([](QDialog&) {
            FormOptions->SpeedButton_cat_add->click();
            return int(QDialog::Rejected);
        });
        // This step comes second because the prompt opens from within the options step, while that
        // one is still running.
        folder.platform.modal.steps.push_back(typeName("work"));
        Form1->SpeedButton7->click();
        const QStringList expected{"All", "Personal", "Work"};
        QCOMPARE(itemsOf(FormOptions->ComboBox4), expected);
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(itemsOf(FormAddItem->ComboBox2), expected);
        QCOMPARE(categoryKeys(folder), std::string("Cats=2;2=Work;3=<none>"));
    }

    // The add/edit dialog is built when first used: until then a name is checked against the
    // filter's list, and the dialog built later lists what the others do.
    void optionsRefuseAnExistingNameBeforeTheAddDialogIsBuilt() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        folder.platform.modal.steps.push_back([](QDialog&) {
            FormOptions->SpeedButton_cat_add->click();
            return int(QDialog::Rejected);
        });
        // "FAMILY" has to be refused although the add/edit dialog, whose list could also be
        // checked, does not exist yet. The four steps are used up in pairs, one pair for each
        // click on SpeedButton7.
        folder.platform.modal.steps.push_back(typeName("FAMILY"));
        folder.platform.modal.steps.push_back([](QDialog&) {
            FormOptions->SpeedButton_cat_add->click();
            return int(QDialog::Rejected);
        });
        folder.platform.modal.steps.push_back(typeName("Chess"));
        Form1->SpeedButton7->click();
        // ifBuilt() looks at the dialog without creating it, whereas access through the arrow
        // builds it. That is why the list of FormAddItem is compared last.
        QVERIFY(FormAddItem.ifBuilt() == nullptr);
        Form1->SpeedButton7->click();

        // The one message belongs to "FAMILY"; "Chess" is added without any.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        const QStringList expected{"All", "Personal", "Work", "Family", "Club", "Chess"};
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(itemsOf(FormOptions->ComboBox4), expected);
        QVERIFY(FormAddItem.ifBuilt() == nullptr);
        QCOMPARE(itemsOf(FormAddItem->ComboBox2), expected);
    }

    void deletingAUsedCategoryMovesItsRemindersToAll() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        bool delEnabled = false;
        folder.platform.modal.steps.push_back(deleteCategory("Work", &delEnabled));
        // The answer is queued in advance because the question is asked and answered inside the
        // click below.
        folder.platform.messages.answers.push_back(MessageButton::Ok);
        Form1->SpeedButton7->click();

        QVERIFY(delEnabled);
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        const MessageRequest& question = folder.platform.messages.shown.front();
        QCOMPARE(question.kind, MessageKind::Confirmation);
        QCOMPARE(question.text, std::string("Category still in use by some items...\rAll items "
                                            "with this category will be changed to 'All'"));
        QCOMPARE(question.buttons, (std::vector{MessageButton::Ok, MessageButton::Cancel}));
        // Comparing the whole file shows that Anna and Carla moved to "All" and also that Bob,
        // Dora and the order of the records are unchanged.
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")),
                 reminderFileBytes({{"Anna", "12/03/1970|09|All"},
                                    {"Bob", "02/01/1985|02|All"},
                                    {"Carla", "01/07/2000|12|All"},
                                    {"Dora", "24/12/1990|05|Club"}}));
        // The keys above the deleted one close up: "Family" moves from 3 to 2, "Club" from 4 to 3,
        // and key 4 is removed.
        QCOMPARE(categoryKeys(folder), std::string("Cats=3;2=Family;3=Club;4=<none>"));
        const QStringList expected{"All", "Personal", "Family", "Club"};
        QCOMPARE(itemsOf(FormAddItem->ComboBox2), expected);
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(itemsOf(FormOptions->ComboBox4), expected);
        // The selection falls back to "All", which is built in, so "del" has to be off again.
        QCOMPARE(FormOptions->ComboBox4->currentIndex(), 0);
        QVERIFY(!FormOptions->SpeedButton_cat_del->isEnabled());
        // The reminders start at table row 1, so row 0 is left out.
        for (int row = 1; row < Form1->table().rowCount(); ++row) {
            QVERIFY(Form1->table().cell(ReminderTable::Category, row) != "Work");
        }
    }

    // Places in the list and keys differ where keys are missing or names repeat; after a restart
    // the deleted category stays deleted.
    void aCategoryIsDeletedByItsKey_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("keysAfter");
        QTest::addColumn<QStringList>("listAfterRestart");
        // "Club" is at index 3 of the list, after "All", "Personal" and "Work", but its key is 4.
        // Deleting by place would hit the empty key 3 and leave "Club" in the file. The gap itself
        // stays: Cats drops to 3 and key 3 is still missing.
        QTest::newRow("a missing key below")
            << "[Category]\r\nCats=4\r\n2=Work\r\n4=Club\r\n"
            << "Club"
            << "Cats=3;2=Work;3=<none>;4=<none>" << QStringList{"All", "Personal", "Work"};
        // "personal" and "work" repeat names already listed and get no entry of their own, so the
        // places drift away from the keys. Deleting key 4 moves "work" from 5 to 4; the repeats
        // remain in the settings and still appear only once in the list.
        QTest::newRow("repeated names")
            << "[Category]\r\nCats=5\r\n2=Work\r\n3=personal\r\n4=R&D\r\n5=work\r\n"
            << "R&D"
            << "Cats=4;2=Work;3=personal;4=work;5=<none>" << QStringList{"All", "Personal", "Work"};
    }

    void aCategoryIsDeletedByItsKey() {
        QFETCH(QString, settings);
        QFETCH(QString, deleted);
        QFETCH(QString, keysAfter);
        QFETCH(QStringList, listAfterRestart);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(settings.toStdString());
        folder.start();
        // No answer is queued: without reminders the category is not in use, so there is nothing
        // to ask.
        folder.platform.modal.steps.push_back(deleteCategory(deleted));
        Form1->SpeedButton7->click();
        QCOMPARE(QString::fromStdString(categoryKeys(folder)), keysAfter);
        QVERIFY(!itemsOf(Form1->ComboBox1).contains(deleted));

        // The windows have to go before the second start(), so that the list compared next is
        // built from the saved settings and not carried over in memory.
        destroyWindows();
        folder.start();
        QCOMPARE(itemsOf(Form1->ComboBox1), listAfterRestart);
    }

    void cancelKeepsEverything() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        folder.platform.modal.steps.push_back(deleteCategory("Work"));
        // Cancel stops the deletion before either file is changed: the records, the keys and the
        // five list entries all have to be as before.
        folder.platform.messages.answers.push_back(MessageButton::Cancel);
        Form1->SpeedButton7->click();
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(FourReminders));
        QCOMPARE(categoryKeys(folder), std::string("Cats=4;2=Work;3=Family;4=Club;5=<none>"));
        QCOMPARE(itemsOf(FormOptions->ComboBox4).size(), 5);
    }

    void hiddenRemindersAreNeitherAskedAboutNorChanged() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        // The filter hides Dora, the only reminder in "Club". Deleting "Club" therefore asks
        // nothing, and her record keeps the name of a category that no longer exists.
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText("Work"));
        Form1->ComboBox1Change();
        folder.platform.modal.steps.push_back(deleteCategory("Club"));
        Form1->SpeedButton7->click();
        QVERIFY(folder.platform.messages.shown.empty());
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(FourReminders));
        QCOMPARE(categoryKeys(folder), std::string("Cats=3;2=Work;3=Family;4=<none>"));
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Work"));

        // Deleting the filter's own category leaves the filter list with nothing selected.
        folder.platform.modal.steps.push_back(deleteCategory("Work"));
        folder.platform.messages.answers.push_back(MessageButton::Ok);
        Form1->SpeedButton7->click();
        // The filter's entry is gone and no other takes its place. The table still shows the moved
        // reminders, now under "All".
        QCOMPARE(Form1->ComboBox1->currentIndex(), -1);
        QCOMPARE(Form1->table().cell(ReminderTable::Category, 1), std::string("All"));
    }

    void builtInCategoriesCannotBeDeleted() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        for (const QString name : {"All", "Personal"}) {
            // Starting with true makes the check fail if the step never runs, since only the step
            // can set it to false.
            bool delEnabled = true;
            folder.platform.modal.steps.push_back(deleteCategory(name, &delEnabled));
            Form1->SpeedButton7->click();
            QVERIFY(!delEnabled);
        }
        QCOMPARE(categoryKeys(folder), std::string("Cats=4;2=Work;3=Family;4=Club;5=<none>"));
        QCOMPARE(itemsOf(FormOptions->ComboBox4).size(), 5);
    }

    void theCategoryMenuFollowsEveryAddAndDelete() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        folder.platform.modal.steps.push_back(typeName("sports"));
        FormAddItem->SpeedButton_cat->click();
        // The menu has to match the filter box in both names and order after each change, not only
        // after a restart.
        QCOMPARE(categoryMenuFilters(), itemsOf(Form1->ComboBox1));

        folder.platform.modal.steps.push_back([](QDialog&) {
            FormOptions->SpeedButton_cat_add->click();
            return int(QDialog::Rejected);
        });
        folder.platform.modal.steps.push_back(typeName("Chess"));
        Form1->SpeedButton7->click();
        folder.platform.modal.steps.push_back(deleteCategory("Family"));
        Form1->SpeedButton7->click();
        // "Family" leaves from the middle, so "Club" and the names behind it each move up one
        // place.
        const QStringList expected{"All", "Personal", "Work", "Club", "Sports", "Chess"};
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(categoryMenuFilters(), expected);

        // A new item filters like the start-up's items do.
        Form1->Category1->actions().back()->trigger();
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Chess"));
        const QList<QAction*> items = Form1->Category1->actions();
        // Three places after "All" is "Club", which stood at the fourth place before "Family" was
        // deleted. Triggering it shows that an item still filters by its own category after the
        // shift.
        items[items.indexOf(Form1->All1) + 3]->trigger();
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Club"));
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Dora"));
    }

    // A full disk while the records are rewritten, or while the settings are, leaves both files
    // as they were.
    void aFailingWriteDeletesNoCategoryAndMovesNoReminder_data() {
        QTest::addColumn<QString>("failingFile");
        // Each row names the file whose writing fails: "Tervalo.BAK" stops the records,
        // "Tervalo.INI.new" the settings.
        QTest::newRow("records") << "Tervalo.BAK";
        QTest::newRow("settings") << "Tervalo.INI.new";
    }
    void aFailingWriteDeletesNoCategoryAndMovesNoReminder() {
        QFETCH(QString, failingFile);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        folder.start();
        // The failure is set up after start(), so that the settings written at start-up still
        // succeed.
        FailingFileStep failing(FileStep::Write, failingFile.toStdString());
        folder.platform.modal.steps.push_back(deleteCategory("Work"));
        folder.platform.messages.answers.push_back(MessageButton::Ok);
        Form1->SpeedButton7->click();

        // The first message is the question answered with Ok, the second reports the failed write.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(2));
        QCOMPARE(folder.platform.messages.shown.back().kind, MessageKind::Error);
        // In the "settings" row this is the important check: the reminders must not stay moved to
        // "All" when the category itself could not be removed.
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), reminderFileBytes(FourReminders));
        QCOMPARE(categoryKeys(folder), std::string("Cats=4;2=Work;3=Family;4=Club;5=<none>"));
        QCOMPARE(itemsOf(FormOptions->ComboBox4).size(), 5);
    }

    void aReadOnlyListKeepsTheCategoryAndAsksNothing() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings(WorkFamilyClub);
        const std::string path = folder.file("Tervalo.DAT");
        // permissions() replaces all the file's permission bits by default, so only reading by the
        // owner is left. It is done before start(), so the program meets a read-only list from the
        // beginning.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        folder.start();
        folder.platform.modal.steps.push_back(deleteCategory("Work"));
        Form1->SpeedButton7->click();

        // The only message is the notice about the read-only list. The question is not asked, as
        // its answer could not be carried out.
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.front().text,
                 "The reminder list \"" + path + "\" is read-only; changes cannot be saved.");
        QCOMPARE(readWholeFile(path), reminderFileBytes(FourReminders));
        QCOMPARE(categoryKeys(folder), std::string("Cats=4;2=Work;3=Family;4=Club;5=<none>"));
        int stillWork = 0;
        for (int row = 1; row < Form1->table().rowCount(); ++row) {
            stillWork += Form1->table().cell(ReminderTable::Category, row) == "Work" ? 1 : 0;
        }
        // Anna and Carla: the table in memory must not run ahead of the file that could not be
        // changed.
        QCOMPARE(stillWork, 2);
    }
};

// This supplies main(), so the test file is a program of its own. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CategoryManagementTest)
#include "CategoryManagement_qtest.moc"
