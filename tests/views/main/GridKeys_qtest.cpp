// The grid's own keys: it moves its selection with the moving keys and takes no other key.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// Sorted by month and day at start-up: Anna, Bert, Cleo, Dora, Emil.
const std::vector<FixtureReminder> FiveReminders = {
    {"Cleo", "03/03/1973|00|All"}, {"Anna", "01/01/1971|00|All"}, {"Emil", "05/05/1975|00|All"},
    {"Bert", "02/02/1972|00|All"}, {"Dora", "04/04/1974|00|All"},
};

// The model counts data rows from 0 while the grid's table rows count the header as row 0, hence
// the + 1: model row 1 is table row 2, Bert. Sorting makes the result independent of the order in
// which the selection reports its rows.
QList<int> selectedRows() {
    QList<int> rows;
    for (const QModelIndex& index : Form1->StringGrid1->selectionModel()->selectedRows()) {
        rows << index.row() + 1;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// key starts from a freshly loaded list with row 2 selected.
class GridKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->writeReminders(FiveReminders);
        m_folder->start();
        Form1->show();
        // Keys go to a window that is really on screen, and a page step depends on the height the
        // grid has there.
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The window's own shortcuts are not what is looked at here.
        Form1->KeyPreview = false;
        // Row 2 of 5 leaves room both ways, so Up and Home, Down and End all produce a visible
        // change.
        Form1->StringGrid1->setCurrentTableRow(2);
    }
    // Ends the program of this run before the next init() starts another one.
    void cleanup() { m_folder.reset(); }

    void movingKeysMoveTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 3 << QList<int>{3};
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 1 << QList<int>{1};
        QTest::newRow("End") << int(Qt::Key_End) << 0 << 5 << QList<int>{5};
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 1 << QList<int>{1};
        // Fewer rows than a page lie below row 2, so the step stops at the last one.
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 5 << QList<int>{5};
        // Shift keeps row 2 as the fixed end: the current row moves to 3 and both rows stay
        // selected.
        QTest::newRow("Shift+Down")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 3 << QList<int>{2, 3};
        QTest::newRow("Shift+End")
            << int(Qt::Key_End) << int(Qt::ShiftModifier) << 5 << QList<int>{2, 3, 4, 5};
    }
    void movingKeysMoveTheSelection() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, currentRow);
        QFETCH(QList<int>, selected);
        QTest::keyClick(Form1->StringGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form1->StringGrid1->currentTableRow(), currentRow);
        QCOMPARE(selectedRows(), selected);
    }

    void otherKeysLeaveTheSelectionAlone_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
        // E and D begin Emil and Dora, so the search by typing that Qt's item views offer would
        // move the selection.
        QTest::newRow("a letter") << int(Qt::Key_E) << 0;
        QTest::newRow("another letter") << int(Qt::Key_D) << int(Qt::ShiftModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier);
        // In an ordinary Qt view Ctrl with a moving key can shift the current row without
        // selecting it, which is why the test checks the current row as well as the selection.
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier);
    }
    void otherKeysLeaveTheSelectionAlone() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::keyClick(Form1->StringGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 2);
        QCOMPARE(selectedRows(), QList<int>{2});
    }

    void theGridCopiesNothingOnCtrlC() {
        // The real clipboard is used because Qt's item views copy the current cell there on Ctrl+C
        // by themselves. A known text beforehand makes such a copy show.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(Form1->StringGrid1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

QTEST_MAIN(GridKeysTest)
#include "GridKeys_qtest.moc"
