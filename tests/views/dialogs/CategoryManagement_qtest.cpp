// Adding and deleting categories: the settings, the three category lists and the reminder
// records of a deleted category.
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "app/Windows.h"
#include "settings/SettingsFile.h"
#include "store/ReminderFile.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/CategoryManager.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/main/TForm1.h"

namespace {

const std::string WorkFamilyClub = "[Category]\r\nCats=4\r\n2=Work\r\n3=Family\r\n4=Club\r\n";

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int index = 0; index < box->count(); ++index) {
        items << box->itemText(index);
    }
    return items;
}

// The user's part in the name prompt: type a name and close it, by "ok" or by the close box.
std::function<int(QDialog&)> typeName(const QString& name, bool closeBox = false,
                                      QString* caption = nullptr) {
    return [=](QDialog& prompt) {
        if (caption != nullptr) {
            *caption = prompt.windowTitle();
        }
        static_cast<TForm2&>(prompt).Edit1->setText(name);
        return closeBox ? int(QDialog::Rejected) : int(QDialog::Accepted);
    };
}

}  // namespace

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
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Sports"));
        const QStringList expected{"All", "Personal", "Work", "Family", "Club", "Sports"};
        QCOMPARE(itemsOf(FormAddItem->ComboBox2), expected);
        QCOMPARE(itemsOf(Form1->ComboBox1), expected);
        QCOMPARE(FormAddItem->ComboBox2->currentText(), QStringLiteral("Sports"));
        QCOMPARE(
            folder.settingsText(),
            std::string("[Category]\r\nCats=5\r\n2=Work\r\n3=Family\r\n4=Club\r\n5=Sports\r\n"));
        QVERIFY(folder.platform.messages.shown.empty());

        // The prompt's close box counts as "ok".
        folder.platform.modal.steps.push_back(typeName("Chess", true));
        FormAddItem->SpeedButton_cat->click();
        QCOMPARE(itemsOf(Form1->ComboBox1).last(), QStringLiteral("Chess"));
    }

    void refusedAndBlankNamesChangeNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("case of a user category")
            << "FAMILY"
            << "A category with same name already exists,\rso it won't be added to category list.";
        QTest::newRow("case of a built-in")
            << "all"
            << "A category with same name already exists,\rso it won't be added to category list.";
        QTest::newRow("separator") << "R|D"
                                   << "A category name cannot contain the character \"|\",\rso "
                                      "it won't be added to category list.";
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

        QCOMPARE(folder.settingsText(), WorkFamilyClub);
        QCOMPARE(itemsOf(FormAddItem->ComboBox2).size(), 5);
        QCOMPARE(itemsOf(Form1->ComboBox1).size(), 5);
        if (message.isEmpty()) {
            QVERIFY(folder.platform.messages.shown.empty());
        } else {
            QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
            QCOMPARE(QString::fromStdString(folder.platform.messages.shown.front().text), message);
        }
    }
};

QTEST_MAIN(CategoryManagementTest)
#include "CategoryManagement_qtest.moc"
