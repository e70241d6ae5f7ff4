// The add/edit dialog's checks, its date field and the text prompt's keys.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Windows.h"
#include "dates/ShortDateFormat.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAddItem.h"

// Drives the add/edit dialog through its fields, its ok handler and its keys, without saving a
// reminder. Names are limited twice, by characters while typing and by UTF-8 bytes for the record,
// and a name loaded with setNameText is exempt as long as it stays unchanged. The result code and
// the recorded messages show how ok decided. init() restarts the program for each row, so nothing
// carries over.
class TFormAddItemTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->writeReminders({});
        m_folder->start();
        // Messages shown during start-up are dropped, so that the tests see only those of the
        // dialog.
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
        // The designed 283 x 83, wider where the font's texts need it.
        QCOMPARE(FormAddItem->height(), 83);
        // Only the height is fixed; the width depends on the installed font, so just its lower
        // limit is checked.
        QVERIFY(FormAddItem->width() >= 283);
    }

    // The dates are typed as digits only and the mask supplies the slashes: "05032024" becomes
    // 05/03/2024.
    void okChecksNameAndDate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typedDate");
        QTest::addColumn<std::string>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty name") << ""
                                    << "05032024" << std::string(NoDataMessage) << false;
        // An untouched field is not an empty string: it holds two, two and four blanks between its
        // slashes, and the message quotes it like that.
        QTest::newRow("blank date field")
            << "Anna"
            << "" << std::string("  /  /    ") + InvalidDateSuffix << false;
        QTest::newRow("no such day")
            << "Anna"
            << "31022024" << std::string("31/02/2024") + InvalidDateSuffix << false;
        // A name of blanks only shows as nothing: it is no name.
        QTest::newRow("blanks only") << "   "
                                     << "05032024" << std::string(NoDataMessage) << false;
        QTest::newRow("blanks around a name") << " Anna "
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
        // The date is emptied first so that the typed digits fill the mask from its beginning.
        dialog.Edit2->setMaskedText("");
        dialog.Edit1->setText(name);
        QTest::keyClicks(dialog.Edit2, typedDate);
        // The result starts as Rejected, so Accepted can only come from the ok handler.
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
        // Short parts are set against the right end of their places: the day becomes " 5" and the
        // year "  24". The ok handler then fills in the zeros and the century.
        QCOMPARE(dialog.Edit2->maskedText(), std::string(" 5/ 3/  24"));
        dialog.Button_okClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Edit2->maskedText(), std::string("05/03/2024"));
    }

    void theDateFieldTakesDigitsOnly() {
        DateMaskEdit& field = *FormAddItem->Edit2;
        field.setMaskedText("");
        QTest::keyClicks(&field, "1a2-0x3");
        // The letters and the dash are skipped without using up a place, so the digits 1, 2, 0, 3
        // fill the day and the month and the year stays blank.
        QCOMPARE(field.maskedText(), std::string("12/03/    "));
    }

    void theNameFieldRefusesWhatTheFileCannotHold() {
        QLineEdit& name = *FormAddItem->Edit1;
        name.clear();
        QTest::keyClicks(&name, QString(45, QLatin1Char('x')));
        // These are one-byte letters, so the limit of 40 characters stops them well before the 50
        // bytes are reached.
        QCOMPARE(name.text().size(), 40);
        name.clear();
        // 26 two-byte letters are 52 bytes: the 26th does not fit into 50.
        for (int typed = 0; typed < 26; ++typed) {
            // The event carries the letter as its text and no key code, since the accented letter
            // is outside the ASCII range.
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
        // Each letter takes two bytes, so 25 of the 31 fill the 50 bytes exactly.
        QTest::newRow("too many bytes") << QString() << 0 << cyrillic << cyrillic.left(25);
        QTest::newRow("too many characters")
            << QString() << 0 << QString(45, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
        // A surrogate pair counts as one character: 38 + 2 = 40, although the string has 42 units.
        // It needs 38 + 8 = 46 bytes, so it is the character limit that drops the "y".
        QTest::newRow("a character of two UTF-16 units at the limit")
            << QString() << 0 << QString(38, QLatin1Char('x')) + smile + smile + "y"
            << QString(38, QLatin1Char('x')) + smile + smile;
        // 24 letters take 48 bytes and the accented one ends exactly at 50, so the "x" no longer
        // fits.
        QTest::newRow("a two-byte letter at the byte limit")
            << QString() << 0 << QString(24, QChar(0x0416)) + QChar(0x00E9) + "x"
            << QString(24, QChar(0x0416)) + QChar(0x00E9);
        // "Anna Smith" has 10 characters and leaves room for 30. The pasted text is shortened,
        // never the part behind the cursor.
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
        // The cursor ends behind what was inserted. In the last row that is 40 - 10 + 5 = 35, just
        // before "Smith".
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
        // The stored length of 45 serves as the limit for this name: after the Backspace there is
        // room for the "a", but the "b" would be the 46th character.
        QCOMPARE(name.text(), stored.left(44) + "a");
        // The next reminder gets the usual limit again.
        FormAddItem->setNameText({});
        QTest::keyClicks(&name, QString(45, QLatin1Char('x')));
        QCOMPARE(name.text().size(), 40);
    }

    // What the name box accepts is what the record will hold: a changed name as UTF-8 within 50
    // bytes, the stored name with its stored bytes.
    void theNameIsAcceptedByTheBytesItWillTake_data() {
        const QString e = QString(QChar(0x00E9));     // two bytes in UTF-8
        const QString euro = QString(QChar(0x20AC));  // three bytes
        // 24 two-byte letters: 48 bytes in 24 characters, well within the 40 that may be typed.
        const QString b48(24, QChar(0x00E9));
        const QString b46(23, QChar(0x00E9));
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("state");
        const int acceptable = QValidator::Acceptable;
        const int intermediate = QValidator::Intermediate;
        QTest::newRow("49 bytes") << QString() << b48 + "y" << b48 + "y" << acceptable;
        QTest::newRow("50 bytes") << QString() << b48 + "yz" << b48 + "yz" << acceptable;
        // Input that is too long is cut by the validator itself, so the shortened text is
        // acceptable: 51 bytes lose the "w".
        QTest::newRow("51 bytes") << QString() << b48 + "yzw" << b48 + "yz" << acceptable;
        QTest::newRow("a two-byte letter ending at 50")
            << QString() << b48 + e << b48 + e << acceptable;
        // 49 bytes plus 2 would make 51. The letter is dropped whole, leaving 49 bytes and not
        // half a character.
        QTest::newRow("a two-byte letter ending at 51")
            << QString() << b48 + "y" + e << b48 + "y" << acceptable;
        QTest::newRow("a three-byte letter ending at 50")
            << QString() << b46 + "y" + euro << b46 + "y" + euro << acceptable;
        // 46 + 2 bytes leave room for two more, and the euro sign needs three, so it is left out
        // completely.
        QTest::newRow("a three-byte letter ending at 51")
            << QString() << b46 + "yz" + euro << b46 + "yz" << acceptable;
        // A Windows-1252 name of 50 letters, 30 of them taking two bytes as UTF-8: 80 bytes.
        const QString storedLong = QString(30, QChar(0x00FC)) + QString(20, 'x');
        QTest::newRow("a long stored name unchanged")
            << storedLong << storedLong << storedLong << acceptable;
        // 30 letters of two bytes and 19 of one make 79 bytes. A long stored name under change is
        // not cut but marked intermediate, so that the user can go on shortening it.
        QTest::newRow("a long stored name shortened but still too long")
            << storedLong << storedLong.left(49) << storedLong.left(49) << intermediate;
        QTest::newRow("a long stored name with one letter changed")
            << storedLong << "u" + storedLong.mid(1) << "u" + storedLong.mid(1) << intermediate;
        QTest::newRow("a long stored name cut to 50 bytes")
            << storedLong << storedLong.left(25) << storedLong.left(25) << acceptable;
        // One byte over the limit gives intermediate and an unchanged text, unlike the "51 bytes"
        // row, where there was no stored name and the input was cut.
        QTest::newRow("a long stored name cut to 51 bytes")
            << storedLong << storedLong.left(25) + "x" << storedLong.left(25) + "x" << intermediate;
    }
    void theNameIsAcceptedByTheBytesItWillTake() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, state);
        FormAddItem->setNameText(stored);
        QString input = typed;
        int position = int(input.size());
        // validate() takes the text and the position by reference and may change both, hence the
        // copies; the text is compared afterwards.
        QCOMPARE(int(FormAddItem->Edit1->validator()->validate(input, position)), state);
        QCOMPARE(input, kept);
    }

    void okRefusesANameThatWouldBeCut() {
        TFormAddItem& dialog = *FormAddItem;
        const QString stored = QString(30, QChar(0x00FC)) + QString(20, 'x');
        dialog.setNameText(stored);
        dialog.Edit2->setMaskedText("01/02/2020");
        dialog.Edit1->end(false);
        // The Backspace removes an "x" of one byte, leaving 79 bytes. The name now differs from
        // the stored one, so the limit of 50 applies and ok has to refuse it.
        QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
        QCOMPARE(dialog.Edit1->text(), stored.left(49));
        dialog.setResult(QDialog::Rejected);
        dialog.Button_okClick();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_folder->platform.messages.shown.back().text, std::string(NameTooLongMessage));

        // Loading the same name again makes it unchanged once more, and ok accepts it at its full
        // 80 bytes.
        dialog.setNameText(stored);
        dialog.Button_okClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void enterRunsOkAndEscapeCancels() {
        TFormAddItem& dialog = *FormAddItem;
        dialog.Edit1->setText("Anna");
        dialog.Edit2->setMaskedText("01/02/2020");
        dialog.setResult(QDialog::Rejected);
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The result is set to the opposite of what is expected, so a key that does nothing is
        // noticed.
        dialog.setResult(QDialog::Accepted);
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void anOpenListKeepsEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        // The expected index after Down and the key: Escape keeps the entry 0 chosen before, Enter
        // takes the highlighted entry 1.
        QTest::addColumn<int>("picked");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    }

    // In an open colour or category list, Enter picks the item and Escape closes the list; the
    // dialog stays open with what was typed.
    void anOpenListKeepsEnterAndEscape() {
        QFETCH(int, key);
        QFETCH(int, picked);
        TFormAddItem& dialog = *FormAddItem;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QComboBox* list : {static_cast<QComboBox*>(dialog.ComboBox3), dialog.ComboBox2}) {
            dialog.Edit1->setText("Anna");
            list->setCurrentIndex(0);
            // -1 is neither Accepted nor Rejected, so either way of ending the dialog would show.
            dialog.setResult(-1);
            list->setFocus();
            list->showPopup();
            QTRY_VERIFY(list->view()->isVisible());
            // The keys go to the open list's view, where the user's keys arrive while it is
            // showing.
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key(key));
            QTRY_VERIFY(!list->view()->isVisible());
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), -1);
            QCOMPARE(list->currentIndex(), picked);
            QCOMPARE(dialog.Edit1->text(), QStringLiteral("Anna"));
        }
        QVERIFY(m_folder->platform.messages.shown.empty());
        dialog.Button_cancel->click();
    }

    void enterOnTheFocusedCancelButtonCancels() {
        TFormAddItem& dialog = *FormAddItem;
        // Name and date are valid, so Enter would end as Accepted if it ran ok here, as it does
        // from the name field.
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
        // Unlike in the add/edit dialog, neither key ends this prompt from its field or alters the
        // text, blanks included; the ok button has to be clicked.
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
