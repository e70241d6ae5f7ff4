// The add/edit dialog's checks, its date field and the text prompt's keys.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Windows.h"
#include "platform/ShortDateFormat.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAddItem.h"

class TFormAddItemTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->writeReminders({});
        m_folder->start();
        m_folder->platform.messages.shown.clear();
    }
    void cleanup() { m_folder.reset(); }

    void creationFixesTheDateFormatAndBuildsTheLists() {
        QCOMPARE(shortDateFormat().format, std::string("dd/MM/yyyy"));
        QCOMPARE(FormAddItem->Edit2->editMask(), std::string("!99/99/9999;1;_"));
        QCOMPARE(FormAddItem->Edit2->toolTip(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(FormAddItem->ComboBox3->count(), 19);
        QCOMPARE(FormAddItem->ComboBox2->itemText(0), QStringLiteral("All"));
        QCOMPARE(FormAddItem->ComboBox2->itemText(1), QStringLiteral("Personal"));
        QCOMPARE(FormAddItem->size(), QSize(283, 83));
    }

    void okChecksNameAndDate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typedDate");
        QTest::addColumn<std::string>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty name") << ""
                                    << "05032024" << std::string(NoDataMessage) << false;
        QTest::newRow("blank date field")
            << "Anna"
            << "" << std::string("  /  /    ") + InvalidDateSuffix << false;
        QTest::newRow("no such day")
            << "Anna"
            << "31022024" << std::string("31/02/2024") + InvalidDateSuffix << false;
        QTest::newRow("blanks are a name") << "   "
                                           << "05032024" << std::string() << true;
        QTest::newRow("valid") << "Anna"
                               << "05032024" << std::string() << true;
    }
    void okChecksNameAndDate() {
        QFETCH(QString, name);
        QFETCH(QString, typedDate);
        QFETCH(std::string, message);
        QFETCH(bool, accepted);
        TFormAddItem& dialog = *FormAddItem;
        dialog.Edit2->setMaskedText("");
        dialog.Edit1->setText(name);
        QTest::keyClicks(dialog.Edit2, typedDate);
        dialog.setResult(QDialog::Rejected);
        dialog.Button_okClick();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        const auto& shown = m_folder->platform.messages.shown;
        QCOMPARE(shown.empty() ? std::string() : shown.back().text, message);
        if (!message.empty()) {
            QCOMPARE(shown.back().kind, MessageKind::Plain);
        }
    }

    void aShortDateIsWrittenBackInFull() {
        TFormAddItem& dialog = *FormAddItem;
        dialog.Edit1->setText("Anna");
        dialog.Edit2->setMaskedText("5/3/24");
        QCOMPARE(dialog.Edit2->maskedText(), std::string(" 5/ 3/  24"));
        dialog.Button_okClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Edit2->maskedText(), std::string("05/03/2024"));
    }

    void theDateFieldTakesDigitsOnly() {
        DateMaskEdit& field = *FormAddItem->Edit2;
        field.setMaskedText("");
        QTest::keyClicks(&field, "1a2-0x3");
        QCOMPARE(field.maskedText(), std::string("12/03/    "));
    }

    void theNameFieldRefusesWhatTheFileCannotHold() {
        QLineEdit& name = *FormAddItem->Edit1;
        name.clear();
        QTest::keyClicks(&name, QString(45, QLatin1Char('x')));
        QCOMPARE(name.text().size(), 40);
        name.clear();
        // 26 two-byte letters are 52 bytes: the 26th does not fit into 50.
        for (int typed = 0; typed < 26; ++typed) {
            QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x00E9)));
            QApplication::sendEvent(&name, &letter);
        }
        QCOMPARE(name.text().size(), 25);
    }

    void aPasteIsCutToWhatFits_data() {
        const QString cyrillic(31, QChar(0x0416));
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("too many bytes") << QString() << 0 << cyrillic << cyrillic.left(25);
        QTest::newRow("too many characters")
            << QString() << 0 << QString(45, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
        QTest::newRow("a character of two UTF-16 units at the limit")
            << QString() << 0 << QString(38, QLatin1Char('x')) + smile + smile + "y"
            << QString(38, QLatin1Char('x')) + smile + smile;
        QTest::newRow("a two-byte letter at the byte limit")
            << QString() << 0 << QString(24, QChar(0x0416)) + QChar(0x00E9) + "x"
            << QString(24, QChar(0x0416)) + QChar(0x00E9);
        QTest::newRow("into the middle, keeping what follows")
            << "Anna Smith" << 5 << QString(40, QLatin1Char('x'))
            << "Anna " + QString(30, QLatin1Char('x')) + "Smith";
    }
    void aPasteIsCutToWhatFits() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit& name = *FormAddItem->Edit1;
        FormAddItem->setNameText(before);
        name.setCursorPosition(cursor);
        QApplication::clipboard()->setText(pasted);
        name.paste();
        QCOMPARE(name.text(), after);
        QCOMPARE(name.cursorPosition(), int(after.size() - before.size() + cursor));
    }

    void aLongStoredNameIsShownWholeAndCannotGrow() {
        QLineEdit& name = *FormAddItem->Edit1;
        const QString stored(45, QLatin1Char('n'));
        FormAddItem->setNameText(stored);
        QCOMPARE(name.text(), stored);
        name.end(false);
        QTest::keyClicks(&name, "more");
        QCOMPARE(name.text(), stored);
        QTest::keyClick(&name, Qt::Key_Backspace);
        QTest::keyClicks(&name, "ab");
        QCOMPARE(name.text(), stored.left(44) + "a");
        // The next reminder gets the usual limit again.
        FormAddItem->setNameText({});
        QTest::keyClicks(&name, QString(45, QLatin1Char('x')));
        QCOMPARE(name.text().size(), 40);
    }

    void enterRunsOkAndEscapeCancels() {
        TFormAddItem& dialog = *FormAddItem;
        dialog.Edit1->setText("Anna");
        dialog.Edit2->setMaskedText("01/02/2020");
        dialog.setResult(QDialog::Rejected);
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.setResult(QDialog::Accepted);
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void enterOnTheFocusedCancelButtonCancels() {
        TFormAddItem& dialog = *FormAddItem;
        dialog.Edit1->setText("Anna");
        dialog.Edit2->setMaskedText("01/02/2020");
        dialog.show();
        dialog.Button_cancel->setFocus();
        QTRY_VERIFY(dialog.Button_cancel->hasFocus());
        QTest::keyClick(dialog.Button_cancel, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(m_folder->platform.messages.shown.empty());
    }

    void thePromptIgnoresEnterAndEscapeInItsField() {
        TForm2& prompt = *Form2;
        prompt.show();
        prompt.Edit1->setText(" text ");
        QTest::keyClick(prompt.Edit1, Qt::Key_Return);
        QTest::keyClick(prompt.Edit1, Qt::Key_Escape);
        QVERIFY(prompt.isVisible());
        QCOMPARE(prompt.Edit1->text(), QStringLiteral(" text "));
        prompt.Button_ok->click();
        QVERIFY(!prompt.isVisible());
        QCOMPARE(prompt.result(), int(QDialog::Accepted));
        QCOMPARE(prompt.size(), QSize(257, 33));
    }

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

QTEST_MAIN(TFormAddItemTest)
#include "TFormAddItem_qtest.moc"
