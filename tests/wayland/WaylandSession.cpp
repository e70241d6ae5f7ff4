// The program as a native Wayland client under a compositor without a notification area (run
// by under_weston.py): the real message boxes and dialogs, answered by this test as a user
// would, the start that alerts and exits, adding a reminder, the options whose effects Wayland
// does not allow, and the real program's check-and-exit start. The scripted clock says
// 16/12/2026.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/Windows.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "platform/desktop/QtSystemTray.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

class ExecutingRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

// The user in front of the screen: answers each modal window that opens with the next scripted
// part, or presses a message box's first button; every message box text is kept.
class User : public QObject {
public:
    User() {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(20);
    }

    std::deque<std::function<void(QDialog&)>> parts;
    QStringList boxTexts;

private:
    void answer() {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible() || window == m_answering) {
            return;
        }
        m_answering = window;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            boxTexts << box->text();
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        } else if (!parts.empty()) {
            const auto part = std::move(parts.front());
            parts.pop_front();
            part(*window);
        } else {
            window->reject();
        }
        m_answering = nullptr;
    }

    QTimer m_timer;
    QDialog* m_answering = nullptr;
};

// The real desktop of this session in place of the scripted one, apart from the clock.
struct RealDesktop {
    RealDesktop() { installDesktopServices({&boxes, nullptr, &runner, &tray}); }
    QtMessageBoxes boxes;
    ExecutingRunner runner;
    QtSystemTray tray;
};

}  // namespace

class WaylandSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void checkAndExitAlertsAndEnds() {
        ProgramFolder folder;
        RealDesktop desktop;
        User user;
        folder.writeReminders({{"Today", "16/12/2000|00|All"}});
        folder.writeSettings("[Preferences]\r\nCheckAndExit=1\r\n");
        folder.start();
        Form1->show();
        QTRY_VERIFY_WITH_TIMEOUT(Form1->hasShutDown(), 10000);
        QCOMPARE(user.boxTexts, QStringList{"We have a match today !!\n\nToday"});
    }

    // Adding, editing and deleting through the real dialogs and boxes. With no notification area,
    // minimising leaves the window where the desktop can give it back, and stay-on-top and the
    // window's place are stored although Wayland applies neither, with no error box.
    void remindersAndOptionsWorkWithoutATray() {
        ProgramFolder folder;
        RealDesktop desktop;
        User user;
        folder.writeReminders({});
        folder.writeSettings(
            "[Preferences]\r\nWindowPosition=1\r\nWindowPositLeft=500\r\nWindowPositTop=300\r\n");
        folder.start();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(!desktop.tray.isAvailable());

        user.parts.push_back([](QDialog& shown) {
            auto& dialog = static_cast<TFormAddItem&>(shown);
            // Typed keys would reach Qt's text input on a seat that the headless compositor lacks.
            dialog.Edit1->setText(QStringLiteral("Wanda"));
            dialog.Edit2->setMaskedText("24/12/1990");
            QTest::mouseClick(dialog.Button_ok, Qt::LeftButton);
        });
        Form1->SpeedButton4->click();
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Wanda"));
        QVERIFY(readWholeFile(folder.file("Tervalo.DAT")).find("Wanda") != std::string::npos);

        Form1->StringGrid1->setCurrentTableRow(1);
        Form1->StringGrid1MouseDown(Qt::LeftButton, 0, 1);
        user.parts.push_back([](QDialog& shown) {
            auto& dialog = static_cast<TFormAddItem&>(shown);
            dialog.Edit1->setText(QStringLiteral("Wendy"));
            QTest::mouseClick(dialog.Button_ok, Qt::LeftButton);
        });
        Form1->SpeedButton6->click();
        QCOMPARE(Form1->table().cell(ReminderTable::Name, 1), std::string("Wendy"));
        QVERIFY(readWholeFile(folder.file("Tervalo.DAT")).find("Wendy") != std::string::npos);
        // The question box is answered with its first button, "Yes".
        Form1->SpeedButton5->click();
        QCOMPARE(user.boxTexts, QStringList{"Sure to delete this Tervalo?"});
        QCOMPARE(readWholeFile(folder.file("Tervalo.DAT")), std::string());

        user.parts.push_back([](QDialog& options) {
            QTest::mouseClick(FormOptions->CheckBox1, Qt::LeftButton);
            options.accept();
        });
        Form1->SpeedButton7->click();
        QVERIFY(readWholeFile(folder.file("Tervalo.INI")).find("FormStyle=fsStayOnTop") !=
                std::string::npos);

        Form1->SpeedButton2->click();
        QVERIFY(Form1->isVisible());
        Form1->close();
        QVERIFY(Form1->hasShutDown());
        const std::string settings = readWholeFile(folder.file("Tervalo.INI"));
        QVERIFY(settings.find("WindowPositLeft=500") != std::string::npos);
        QVERIFY(settings.find("WindowPositTop=300") != std::string::npos);
        QCOMPARE(user.boxTexts, QStringList{"Sure to delete this Tervalo?"});
    }

    void theProgramRunsAsAWaylandClient() {
        TempDir folder;
        TempDir lockFolder;
        std::filesystem::permissions(lockFolder.path(), std::filesystem::perms::owner_all);
        const std::string program = folder.file("tervalo");
        std::filesystem::copy_file(TERVALO_BINARY, program);
        writeWholeFile(folder.file("Tervalo.DAT"), "");
        writeWholeFile(folder.file("Tervalo.INI"), "[Preferences]\r\nCheckAndExit=1\r\n");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TERVALO_TEST_LOCK_FOLDER", QString::fromStdString(lockFolder.path()));
        run.setProcessEnvironment(environment);
        run.start(QString::fromStdString(program), {});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(readWholeFile(folder.file("Tervalo.INI")).find("SubVersion=") != std::string::npos);
    }
};

QTEST_MAIN(WaylandSessionTest)
#include "WaylandSession.moc"
