// The list after a reload (a deletion, a filter change): the caption's count and the order
// follow the new table, and the header's arrow tells the truth.
#include <QComboBox>
#include <QToolButton>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "support/ShownNames.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// In file order; by name: Anna, Bert, Cleo, Dora, Emil.
const std::vector<FixtureReminder> FiveReminders = {
    {"Cleo", "03/03/1973|00|Work"}, {"Anna", "01/05/1971|00|All"},
    {"Emil", "05/01/1975|00|Work"}, {"Bert", "02/04/1972|00|Personal"},
    {"Dora", "04/02/1974|00|All"},
};
// Makes Work a category the filter offers; chooseFilter("Work") relies on finding it there.
const std::string WorkCategory = "[Category]\r\nCats=2\r\n2=Work\r\n";

// Calls the grid's two mouse handlers directly, without real mouse events. Row 0 is the header,
// and press and release together make up one click.
void clickHeader(int column) {
    Form1->StringGrid1MouseDown(Qt::LeftButton, column, 0);
    Form1->StringGrid1MouseUp(Qt::LeftButton, QPoint(40, 40));
}

// findText gives -1 for a category that is not listed, which would clear the choice, so the
// category has to exist in the settings or by default.
void chooseFilter(const QString& category) {
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(category));
    Form1->ComboBox1Change();
}

// The + 1 steps over the header row. A name that is not shown would give -1 + 1 = 0, the header,
// so the name must be in the list. The button asks for confirmation, so the caller sets the answer
// first.
void deleteRowOf(const QString& name) {
    Form1->StringGrid1->setCurrentTableRow(int(shownNames().indexOf(name)) + 1);
    Form1->SpeedButton5->click();
}

}  // namespace

// Both tests reload the list by deleting a row and by changing the filter, then compare what the
// window shows with what the fixture leaves.
class ListReloadTest : public QObject {
    Q_OBJECT
private slots:
    void theCaptionCountsTheListAfterEveryReload() {
        ProgramFolder folder;
        folder.writeReminders(FiveReminders);
        folder.writeSettings(WorkCategory);
        folder.start();
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [5 items]"));
        folder.platform.messages.answers = {MessageButton::Yes};
        deleteRowOf("Anna");
        QCOMPARE(shownNames().size(), 4);
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [4 items]"));
        chooseFilter("Work");
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [2 items]"));
        // Bert is the only Personal reminder, so deleting him leaves the filtered list empty, a
        // case whose caption has its own form, "0000".
        chooseFilter("Personal");
        folder.platform.messages.answers = {MessageButton::Yes};
        deleteRowOf("Bert");
        QVERIFY(Form1->table().isEmpty());
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [0000 items]"));
        // Back to all categories: five reminders less Anna and Bert leave three.
        chooseFilter("All");
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [3 items]"));
    }

    // Anna is missing from both expected lists because she is deleted first. The filter then
    // leaves Cleo and Emil, the two Work reminders, in the same direction.
    void aReloadSortsAsTheUserLastSorted_data() {
        QTest::addColumn<int>("headerClicks");
        QTest::addColumn<QStringList>("afterDeletion");
        QTest::addColumn<QStringList>("afterFilter");
        // After start-up the first click sorts descending, the second ascending.
        QTest::newRow("names descending")
            << 1 << QStringList{"Emil", "Dora", "Cleo", "Bert"} << QStringList{"Emil", "Cleo"};
        QTest::newRow("names ascending")
            << 2 << QStringList{"Bert", "Cleo", "Dora", "Emil"} << QStringList{"Cleo", "Emil"};
    }
    void aReloadSortsAsTheUserLastSorted() {
        QFETCH(int, headerClicks);
        QFETCH(QStringList, afterDeletion);
        QFETCH(QStringList, afterFilter);
        ProgramFolder folder;
        folder.writeReminders(FiveReminders);
        folder.writeSettings(WorkCategory);
        folder.start();
        for (int click = 0; click < headerClicks; ++click) {
            clickHeader(ReminderTable::Name);
        }
        // A copy, not a reference, so that it keeps the user's sort while the reloads work on the
        // form's own state.
        const SortState sorted = Form1->Sorting;
        folder.platform.messages.answers = {MessageButton::Yes};
        deleteRowOf("Anna");
        QCOMPARE(shownNames(), afterDeletion);
        chooseFilter("Work");
        QCOMPARE(shownNames(), afterFilter);
        // The arrow (column and direction) is the one of the user's sort.
        QCOMPARE(Form1->Sorting.SortColumn, sorted.SortColumn);
        QCOMPARE(Form1->Sorting.Tag, sorted.Tag);
        // After a reload the first data row is the current one, wherever the deleted row stood.
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 1);
    }
};

QTEST_MAIN(ListReloadTest)
#include "ListReload_qtest.moc"
