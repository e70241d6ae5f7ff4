// The text prompt's field: the proposed answer is never selected by the focus alone.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TForm2.h"

// Gives the prompt's field the focus in the ways a user can and checks that the proposed text is
// not selected, so that typing does not replace it. A selection made by the user has to survive a
// change of window. Every run starts from a new folder and newly started windows.
class TForm2Test : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->writeReminders({});
        m_folder->start();
    }
    void cleanup() {
        // The prompt is hidden while the windows still exist; only then is the folder released.
        Form2->hide();
        m_folder.reset();
    }

    void theFocusLeavesTheTextUnselected_data() {
        QTest::addColumn<int>("reason");
        // -1 is no Qt::FocusReason: this row checks the focus the field gets from showing the
        // prompt alone.
        QTest::newRow("first showing") << -1;
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason);
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason);
    }
    void theFocusLeavesTheTextUnselected() {
        QFETCH(int, reason);
        TForm2& prompt = *Form2;
        prompt.Edit1->setText(QStringLiteral("We have a match today !!"));
        prompt.show();
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        if (reason >= 0) {
            // The focus first has to go elsewhere, because setFocus() on the field that already
            // has it would send no focus event.
            prompt.Button_ok->setFocus();
            QTRY_VERIFY(prompt.Button_ok->hasFocus());
            prompt.Edit1->setFocus(Qt::FocusReason(reason));
        }
        QTRY_VERIFY(prompt.Edit1->hasFocus());
        QVERIFY(!prompt.Edit1->hasSelectedText());
        QCOMPARE(prompt.Edit1->text(), QStringLiteral("We have a match today !!"));
    }

    // What the user selected is theirs: the focus coming back from another window keeps it.
    void aSelectionOfTheUsersOwnStays() {
        TForm2& prompt = *Form2;
        prompt.Edit1->setText(QStringLiteral("alarm.wav"));
        prompt.show();
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        prompt.Edit1->setSelection(0, 5);
        // Sending the two events directly imitates a switch to another window and back without
        // needing a second window.
        for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(prompt.Edit1, &focus);
        }
        QCOMPARE(prompt.Edit1->selectedText(), QStringLiteral("alarm"));
    }

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

QTEST_MAIN(TForm2Test)
#include "TForm2_qtest.moc"
