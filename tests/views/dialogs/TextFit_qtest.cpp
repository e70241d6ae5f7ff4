// Every text of every window shows whole in the font in use, and no control of a dialog covers
// another, in English and, run with TERVALO_TEST_LANGUAGE and the locale set, in each language of
// the translations; the keyboard mnemonics of each menu differ.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QtTest>

#include "app/Windows.h"
#include "platform/desktop/Translations.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAbout.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

namespace {

// The controls of one window, not those of the windows it owns.
QList<QWidget*> controlsOf(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && widget->isVisibleTo(&window)) {
            controls << widget;
        }
    }
    return controls;
}

QString describe(const QWidget& widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" at %3,%4 %5 wide")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text)
        .arg(widget.x())
        .arg(widget.y())
        .arg(widget.width());
}

// The room a control leaves for its text, and the text it shows there; an empty text for
// controls that show none.
std::pair<int, QString> roomForText(QWidget& control) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        return {label->contentsRect().width() - 2 * label->margin(), label->text()};
    }
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return {box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width(),
                box->text()};
    }
    if (auto* colours = qobject_cast<ColourComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(colours);
        const QRect field = colours->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, colours);
        return {field.width(), ColourComboBox::tr(DefaultColourText).trimmed()};
    }
    return {0, QString()};
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        loadTranslations();
        installTranslations();
        // A run meant for a language that finds no translation would measure the English texts.
        const QString language = qEnvironmentVariable("TERVALO_TEST_LANGUAGE");
        if (!language.isEmpty()) {
            QVERIFY2(QCoreApplication::translate("TFormAddItem", "cancel") != "cancel",
                     qPrintable(language + QStringLiteral(" is not loaded")));
        }
        m_folder.writeReminders({});
        m_folder.start();
    }

    void everyTextShowsWhole_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << static_cast<QWidget*>(Form1);
        QTest::newRow("About box") << static_cast<QWidget*>(FormAbout);
        QTest::newRow("text prompt") << static_cast<QWidget*>(Form2);
        QTest::newRow("options") << static_cast<QWidget*>(FormOptions);
        QTest::newRow("add/edit") << static_cast<QWidget*>(FormAddItem);
    }
    void everyTextShowsWhole() {
        QFETCH(QWidget*, window);
        int measured = 0;
        for (QWidget* control : controlsOf(*window)) {
            const auto [room, text] = roomForText(*control);
            if (text.isEmpty()) {
                continue;
            }
            ++measured;
            const int needed = control->fontMetrics().horizontalAdvance(text);
            QVERIFY2(
                room >= needed,
                qPrintable(
                    describe(*control, text) +
                    QStringLiteral(" leaves %1 of the %2 its text needs").arg(room).arg(needed)));
        }
        QVERIFY(measured > 0 || window == Form2);
    }

    // At the window's designed width the menu bar shows every menu, none behind its overflow
    // arrow.
    void menuBarShowsEveryMenu() {
        Form1->SetMainMenuShown(true);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        for (QAction* menu : Form1->MainMenu1->actions()) {
            const QRect place = Form1->MainMenu1->actionGeometry(menu);
            QVERIFY2(!place.isEmpty() && Form1->MainMenu1->rect().contains(place),
                     qPrintable(menu->text()));
        }
        Form1->SetMainMenuShown(false);
        Form1->hide();
    }

    // Alt and a letter must pick one item of the menu bar or of an open menu.
    void menuMnemonicsDiffer() {
        QList<QWidget*> menus;
        for (QWidget* menu : Form1->findChildren<QWidget*>()) {
            if (qobject_cast<QMenu*>(menu) != nullptr || qobject_cast<QMenuBar*>(menu) != nullptr) {
                menus << menu;
            }
        }
        QVERIFY(menus.size() > 1);
        for (QWidget* menu : menus) {
            QSet<QChar> letters;
            for (QAction* item : menu->actions()) {
                const QString text = item->text();
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                if (mark < 0 || mark + 1 >= text.size()) {
                    continue;
                }
                const QChar letter = text.at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
    }

    void dialogsHoldTheirControlsApart_data() {
        QTest::addColumn<QWidget*>("dialog");
        QTest::newRow("About box") << static_cast<QWidget*>(FormAbout);
        QTest::newRow("text prompt") << static_cast<QWidget*>(Form2);
        QTest::newRow("options") << static_cast<QWidget*>(FormOptions);
        QTest::newRow("add/edit") << static_cast<QWidget*>(FormAddItem);
    }
    void dialogsHoldTheirControlsApart() {
        QFETCH(QWidget*, dialog);
        QList<QWidget*> controls;
        for (QWidget* widget : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isWindow() && widget->isVisibleTo(dialog)) {
                controls << widget;
            }
        }
        const QRect inside(QPoint(0, 0), dialog->size());
        for (qsizetype first = 0; first < controls.size(); ++first) {
            const QRect area = controls[first]->geometry();
            // The picture of the About box may reach above the window's top edge, as designed.
            QVERIFY2(area.right() < inside.right() + 1 && area.bottom() < inside.bottom() + 1 &&
                         area.left() >= 0,
                     qPrintable(describe(*controls[first], QString()) +
                                QStringLiteral(" outside the window")));
            for (qsizetype second = first + 1; second < controls.size(); ++second) {
                QVERIFY2(
                    !area.intersects(controls[second]->geometry()),
                    qPrintable(describe(*controls[first], QString()) + QStringLiteral(" covers ") +
                               describe(*controls[second], QString())));
            }
        }
    }

    // The options dialog's separator lines run across the whole window, widened or not.
    void separatorLinesSpanTheWindow() {
        int lines = 0;
        for (QFrame* frame : FormOptions->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (frame->frameShape() == QFrame::HLine) {
                ++lines;
                QCOMPARE(frame->geometry().right(), FormOptions->width() - 1);
            }
        }
        QCOMPARE(lines, 2);
    }

private:
    ProgramFolder m_folder;
};

QTEST_MAIN(TextFitTest)
#include "TextFit_qtest.moc"
