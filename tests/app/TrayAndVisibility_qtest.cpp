// The tray icon and its menu, and every way the main window is put away and brought back, with a
// scripted notification area that the test switches on or off.
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "app/Windows.h"
#include "platform/ShowRequest.h"
#include "platform/SingleInstanceLock.h"
#include "platform/desktop/ShowRequestListener.h"
#include "support/ProgramFolder.h"
#include "support/TempDir.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// Whole menus are compared, so the order, the ampersands and the number of items all count. A new
// menu item has to go into both lists.
const QStringList MenuWhileShown{"&Hide", "E&xit"};
const QStringList MenuWhilePutAway{"&Show", "E&xit"};

// The tray menu's captions as a right press on the icon shows them.
QStringList trayMenu(ScriptedTray& tray) {
    // The press also runs the next caption queued in `picks`, so a call can show, hide or close
    // the window. The captions returned are those from before that pick took effect.
    tray.click(TrayClick::RightPress);
    // `popUps` gathers every menu opened so far and the last one belongs to this press. An empty
    // list means that no menu has opened, and `back()` may not be called then.
    return tray.popUps.empty() ? QStringList() : tray.popUps.back();
}

// A start with the window shown, as the message loop shows it.
void startShown(ProgramFolder& folder, const std::string& settings = "") {
    folder.writeReminders({});
    // The settings go under the section header as given, so callers end each line with "\r\n".
    // They are written before `start()`, since the start-up state depends on them.
    folder.writeSettings("[Preferences]\r\n" + settings);
    folder.start();
    // A minimised start gets no `show()` here, so the tests see the window as the start itself
    // left it.
    if (!Form1->startedMinimized()) {
        Form1->show();
    }
}

}  // namespace

// Each test builds its own ProgramFolder and starts the program in it before touching the global
// Form1. A slot ending in `_data` supplies the rows for the slot of the same name, and the names
// in QFETCH must match its columns.
class TrayAndVisibilityTest : public QObject {
    Q_OBJECT
private slots:
    void theIconIsAddedAtStartAndRemovedAtShutDown() {
        ProgramFolder folder;
        startShown(folder);
        ScriptedTray& tray = folder.platform.tray;
        QVERIFY(tray.iconShown);
        QCOMPARE(tray.iconsAdded, 1);
        QCOMPARE(tray.tip, QStringLiteral(" Tervalo "));
        QVERIFY(!tray.icon.isNull());
        QCOMPARE(Form1->PopupMenu_tray->defaultAction(), Form1->Show1);
        // The icon must go with the close itself, so it is checked while `folder` is still alive.
        QVERIFY(Form1->close());
        QVERIFY(!tray.iconShown);
    }

    void leftAndRightPressesOpenTheMenuOtherClicksDoNothing_data() {
        QTest::addColumn<TrayClick>("click");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left press") << TrayClick::LeftPress << true;
        QTest::newRow("right press") << TrayClick::RightPress << true;
        QTest::newRow("double click") << TrayClick::DoubleClick << false;
        QTest::newRow("middle press") << TrayClick::MiddlePress << false;
        QTest::newRow("other") << TrayClick::Other << false;
    }
    void leftAndRightPressesOpenTheMenuOtherClicksDoNothing() {
        QFETCH(TrayClick, click);
        QFETCH(bool, opens);
        ProgramFolder folder;
        // Starting put away makes the pick visible: the window can only appear if "&Show" really
        // ran.
        startShown(folder, "WindowState=wsMinimized\r\n");
        // The pick has to be queued before the click, because it is taken while the menu is open.
        folder.platform.tray.picks.push_back("&Show");
        folder.platform.tray.click(click);
        QCOMPARE(folder.platform.tray.popUps.size(), size_t(opens ? 1 : 0));
        // Only a menu that opened can run "&Show": a double click does not.
        QCOMPARE(Form1->isVisible(), opens);
    }

    void aNormalStartIsShown() {
        ProgramFolder folder;
        startShown(folder);
        QVERIFY(!Form1->startedMinimized());
        QCOMPARE(trayMenu(folder.platform.tray), MenuWhileShown);
    }

    void aMinimisedStartLeavesTheWindowPutAway_data() {
        QTest::addColumn<std::string>("state");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("wsMinimized") << std::string("wsMinimized") << true;
        // The stored value is matched with its case, so "WSMINIMIZED" counts as a normal start.
        QTest::newRow("other case") << std::string("WSMINIMIZED") << false;
        QTest::newRow("wsNormal") << std::string("wsNormal") << false;
    }
    void aMinimisedStartLeavesTheWindowPutAway() {
        QFETCH(std::string, state);
        QFETCH(bool, minimised);
        ProgramFolder folder;
        startShown(folder, "WindowState=" + state + "\r\n");
        QCOMPARE(Form1->startedMinimized(), minimised);
        QCOMPARE(Form1->isVisible(), !minimised);
        QCOMPARE(trayMenu(folder.platform.tray), minimised ? MenuWhilePutAway : MenuWhileShown);
        // The show handler ran once the start was settled.
        QVERIFY(!Form1->StartingUp);
    }

    void theToggleShowsAndHides() {
        ProgramFolder folder;
        startShown(folder, "WindowState=wsMinimized\r\n");
        ScriptedTray& tray = folder.platform.tray;
        // One pick is used per press, in this order. The first press lists "&Show" and then shows
        // the window, the second lists "&Hide" and hides it, the third shows it again.
        tray.picks = {"&Show", "&Hide", "&Show"};
        QCOMPARE(trayMenu(tray), MenuWhilePutAway);
        QVERIFY(Form1->isVisible());
        QCOMPARE(trayMenu(tray), MenuWhileShown);
        QVERIFY(!Form1->isVisible());
        trayMenu(tray);
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form1->isMinimized());
    }

    void theMinimiseCommandAndTheSystemMinimisePutTheWindowAway_data() {
        QTest::addColumn<int>("path");
        QTest::newRow("toolbar button") << 0;
        QTest::newRow("menu item") << 1;
        QTest::newRow("window manager") << 2;
    }
    void theMinimiseCommandAndTheSystemMinimisePutTheWindowAway() {
        QFETCH(int, path);
        ProgramFolder folder;
        startShown(folder);
        if (path == 0) {
            Form1->SpeedButton2->click();
        } else if (path == 1) {
            Form1->Minimize1->trigger();
        } else {
            // This path changes the window state directly and runs neither the button nor the menu
            // item, so the form has to notice the change by itself.
            Form1->showMinimized();
        }
        // The window may be hidden only after events have been handled, so this waits for it
        // instead of checking once.
        QTRY_VERIFY(!Form1->isVisible());
        QCOMPARE(trayMenu(folder.platform.tray), MenuWhilePutAway);
        folder.platform.tray.picks.push_back("&Show");
        trayMenu(folder.platform.tray);
        QVERIFY(Form1->isVisible());
        // Being visible is not enough: Qt also calls an iconified window visible, so a window
        // brought back must be checked for both.
        QVERIFY(!Form1->isMinimized());
    }

    // Without a notification area nothing could bring a hidden window back: it is iconified.
    void withoutATrayPuttingAwayIconifies() {
        ProgramFolder folder;
        // The notification area is switched off before the start, since the minimised start
        // already has to choose between hiding and iconifying.
        folder.platform.tray.available = false;
        startShown(folder, "WindowState=wsMinimized\r\n");
        QVERIFY(Form1->isVisible());
        QVERIFY(Form1->isMinimized());
        // With no tray menu to click, the action is triggered directly. It follows the same
        // captions as with a tray: "&Hide" once restored, "&Show" once iconified.
        Form1->Show1->trigger();
        QVERIFY(!Form1->isMinimized());
        QCOMPARE(Form1->Show1->text(), QStringLiteral("&Hide"));
        Form1->SpeedButton2->click();
        QVERIFY(Form1->isVisible());
        QVERIFY(Form1->isMinimized());
        QCOMPARE(Form1->Show1->text(), QStringLiteral("&Show"));
    }

    // A later start's request brings the window back from behind the tray icon as from the
    // task bar, through the socket in the lock folder; the socket goes when the program ends.
    void aLaterStartBringsTheWindowBack_data() {
        QTest::addColumn<bool>("tray");
        QTest::newRow("behind the tray icon") << true;
        QTest::newRow("iconified") << false;
    }
    void aLaterStartBringsTheWindowBack() {
        QFETCH(bool, tray);
        TempDir lockFolder;
        // The socket's address depends on this folder, so the variable is set before any request
        // or listener. A private folder keeps the test apart from a running program.
        qputenv(LockFolderOverride, QByteArray::fromStdString(lockFolder.path()));
        ProgramFolder folder;
        folder.platform.tray.available = tray;
        startShown(folder);
        Form1->SpeedButton2->click();
        // With a tray the window is hidden; without one it stays visible in Qt's sense and is only
        // iconified.
        QTRY_VERIFY(tray ? !Form1->isVisible() : Form1->isMinimized());
        // Nobody listens yet, so the request must report failure. This also shows that the later
        // success comes from the listener.
        QVERIFY(!requestShow("Tervalo"));
        {
            // The inner block ends the listener's life before the socket file is looked for; its
            // destruction is what removes the file.
            ShowRequestListener listener([] { Form1->bringBackOnRequest(); });
            QVERIFY(listener.listen("Tervalo"));
            QVERIFY(requestShow("Tervalo"));
            // The request only reaches the callback through the event loop, which this wait keeps
            // running.
            QTRY_VERIFY(Form1->isVisible() && !Form1->isMinimized());
            QCOMPARE(Form1->Show1->text(), QStringLiteral("&Hide"));
        }
        QVERIFY(!QFile::exists(QString::fromStdString(showRequestAddress("Tervalo"))));
        qunsetenv(LockFolderOverride);
    }

    // Only the caption counts: a window brought back another way is shown again by "&Show".
    void theToggleGoesByTheCaptionAlone() {
        ProgramFolder folder;
        startShown(folder);
        Form1->SpeedButton2->click();
        Form1->show();
        // A plain `show()` leaves the caption at "&Show", so the trigger below shows the window
        // again. A toggle that went by visibility would hide it here.
        QCOMPARE(Form1->Show1->text(), QStringLiteral("&Show"));
        Form1->Show1->trigger();
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->Show1->text(), QStringLiteral("&Hide"));
    }

    void exitFromTheTrayMenuShutsDown_data() {
        QTest::addColumn<std::string>("state");
        QTest::newRow("shown") << std::string("wsNormal");
        QTest::newRow("put away") << std::string("wsMinimized");
    }
    void exitFromTheTrayMenuShutsDown() {
        QFETCH(std::string, state);
        ProgramFolder folder;
        startShown(folder, "WindowState=" + state + "\r\nWindowPosition=1\r\n");
        folder.platform.tray.picks.push_back("E&xit");
        trayMenu(folder.platform.tray);
        QVERIFY(Form1->hasShutDown());
        QVERIFY(!folder.platform.tray.iconShown);
        // The position is stored on the way out even when the window was never shown, as in the
        // "put away" row.
        QVERIFY(folder.settingsText().find("WindowPositLeft=") != std::string::npos);
    }

    void storedStayOnTopKeepsTheWindowAbove_data() {
        QTest::addColumn<std::string>("style");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("fsStayOnTop") << std::string("fsStayOnTop") << true;
        // As with the window state, only the exact spelling counts; another case or an empty value
        // leaves the window at its normal level.
        QTest::newRow("other case") << std::string("fsstayontop") << false;
        QTest::newRow("empty") << std::string("") << false;
    }
    void storedStayOnTopKeepsTheWindowAbove() {
        QFETCH(std::string, style);
        QFETCH(bool, onTop);
        ProgramFolder folder;
        startShown(folder, "FormStyle=" + style + "\r\n");
        QCOMPARE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    }

    void stayOnTopChangesKeepTheWindowInPlaceAndShown() {
        ProgramFolder folder;
        startShown(folder);
        // A position unlike a default one, so that a window placed anew would be noticed.
        Form1->move(123, 145);
        // The same system window: the dialogs that belong to it stay above it.
        const WId systemWindow = Form1->winId();
        // Switching on and then off covers both directions. Qt's own `setWindowFlags()` hides a
        // widget, so a change made that way would need the window shown again.
        for (const bool onTop : {true, false}) {
            Form1->SetStayOnTop(onTop);
            QCOMPARE(Form1->winId(), systemWindow);
            QCOMPARE(Form1->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QVERIFY(Form1->isVisible());
            QCOMPARE(Form1->pos(), QPoint(123, 145));
        }
    }
};

// The test class is defined in this source file, so its generated meta-object code is included
// below; without it the slots could not be found and run.
QTEST_MAIN(TrayAndVisibilityTest)
#include "TrayAndVisibility_qtest.moc"
