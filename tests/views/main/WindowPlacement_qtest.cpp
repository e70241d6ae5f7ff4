// Where the windows go: the grid stays inside the main window below the menu bar, and the add/edit
// dialog opens at the same place beside the main window every time, also after the main window
// was hidden and shown again.
#include <QMenuBar>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void withTheMenuBarTheGridEndsInsideTheWindow_data() {
        QTest::addColumn<QString>("settings");
        QTest::newRow("design size") << "[Preferences]\r\nShowMainMenu=1\r\n";
        QTest::newRow("stored size") << "[Preferences]\r\nShowMainMenu=1\r\nWindowSize=1\r\n"
                                        "WindowWidth=300\r\nWindowHeight=200\r\n";
    }
    void withTheMenuBarTheGridEndsInsideTheWindow() {
        QFETCH(QString, settings);
        ProgramFolder folder;
        folder.writeReminders({});
        folder.writeSettings(settings.toStdString());
        folder.start();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->menuBar(), Form1->MainMenu1);
        for (const int height : {0, 260, 330}) {
            if (height > 0) {
                Form1->resize(Form1->width(), height);
                QApplication::processEvents();
            }
            const QRect grid(Form1->StringGrid1->mapTo(Form1, QPoint(0, 0)),
                             Form1->StringGrid1->size());
            QVERIFY(grid.top() >= Form1->MainMenu1->geometry().bottom());
            QVERIFY2(grid.bottom() < Form1->height(),
                     qPrintable(QStringLiteral("grid ends at %1 in a window %2 high")
                                    .arg(grid.bottom())
                                    .arg(Form1->height())));
        }
    }

    void theDialogOpensAtTheSamePlaceEveryTime() {
        ProgramFolder folder;
        folder.writeReminders({});
        folder.start();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QList<QPoint> places;
        for (int showing = 0; showing < 3; ++showing) {
            FormAddItem->show();
            QVERIFY(QTest::qWaitForWindowExposed(FormAddItem));
            places << FormAddItem->frameGeometry().topLeft() - Form1->frameGeometry().topLeft();
            FormAddItem->hide();
            // The main window goes to the tray and comes back, somewhere else the next time.
            Form1->hide();
            if (showing == 1) {
                Form1->move(Form1->pos() + QPoint(40, 30));
            }
            Form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
        }
        QCOMPARE(places, (QList<QPoint>{{50, 110}, {50, 110}, {50, 110}}));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacement_qtest.moc"
