// Fitting a window laid out at fixed places to its font: what grows, what moves, what stays.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/desktop/TextFit.h"

namespace {

// A window of fixed size 200 x 100 with a label at 10, 10 of the given text and designed width,
// a field beside it, a second field below the first in the same column, and a check box below
// the label.
struct Fixture {
    explicit Fixture(const QString& text, int labelWidth) {
        label = new QLabel(text, &window);
        label->setGeometry(10, 10, labelWidth, 13);
        beside = new QLineEdit(&window);
        beside->setGeometry(60, 8, 100, 18);
        column = new QLineEdit(&window);
        column->setGeometry(60, 40, 60, 18);
        below = new QCheckBox(QStringLiteral("x"), &window);
        below->setGeometry(10, 70, 40, 14);
        window.setFixedSize(200, 100);
    }
    QWidget window;
    QLabel* label;
    QLineEdit* beside;
    QLineEdit* column;
    QCheckBox* below;
};

}  // namespace

class FitControlsTest : public QObject {
    Q_OBJECT
private slots:
    void aTextThatFitsMovesNothing() {
        Fixture fixture(QStringLiteral("ab"), 40);
        QVERIFY(fixture.label->sizeHint().width() <= 40);
        fitControlsToText(fixture.window);
        QCOMPARE(fixture.label->geometry(), QRect(10, 10, 40, 13));
        QCOMPARE(fixture.beside->geometry(), QRect(60, 8, 100, 18));
        QCOMPARE(fixture.window.size(), QSize(200, 100));
    }

    void aWiderTextPushesItsRowAndColumnRight() {
        const QString text = QStringLiteral("a label much wider than its place");
        Fixture fixture(text, 40);
        const int needed = fixture.label->sizeHint().width();
        QVERIFY(needed > 48);
        fitControlsToText(fixture.window);
        QCOMPARE(fixture.label->geometry(), QRect(10, 10, needed, 13));
        // The field keeps a gap of 2 (its designed one was 10) and its column moves with it.
        const int fieldLeft = 10 + needed + 2;
        QCOMPARE(fixture.beside->pos(), QPoint(fieldLeft, 8));
        QCOMPARE(fixture.column->pos(), QPoint(fieldLeft, 40));
        QCOMPARE(fixture.below->pos(), QPoint(10, 70));
        QCOMPARE(fixture.window.size(), QSize(200 + fieldLeft - 60, 100));
    }

    void aControlCoveringTheOneBelowPushesItDown() {
        Fixture fixture(QStringLiteral("ab"), 40);
        fixture.label->setGeometry(10, 10, 40, 65);  // reaching into the check box below
        fitControlsToText(fixture.window);
        QCOMPARE(fixture.below->pos(), QPoint(10, 75));
        QCOMPARE(fixture.window.size(), QSize(200, 105));
    }
};

QTEST_MAIN(FitControlsTest)
#include "FitControls_qtest.moc"
