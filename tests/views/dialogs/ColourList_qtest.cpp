// The colour list shows colour bars and the word "default", never the items' hidden numbers;
// texts wider than their box are shortened with "…", never cut through a letter.
#include <QAbstractItemView>
#include <QPainter>
#include <QtTest>

#include "platform/desktop/DesignFont.h"
#include "platform/desktop/ElidingComboBox.h"
#include "views/dialogs/ColourComboBox.h"

namespace {

// Both pictures of a comparison go through the same format, because QImage treats images of
// different formats as unequal.
QImage pictureOf(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// An item of the open list as its delegate paints it.
QImage openItemPicture(ColourComboBox& box, int index) {
    QAbstractItemView* list = box.view();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = QRect(0, 0, 60, 12);
    option.font = box.font();
    QImage picture(option.rect.size(), QImage::Format_RGB32);
    // The pixels of a new QImage are uninitialised; without the fill, spots the delegate leaves
    // unpainted could differ between two pictures.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    list->itemDelegate()->paint(&painter, option, box.model()->index(index, 0));
    return picture;
}

}  // namespace

// Tests what is painted rather than what is stored: the colour box is drawn with and without an
// item's text and the pixels are compared. The shortening of long texts is tested directly on
// fittedText, with widths measured in the design font.
class ColourListTest : public QObject {
    Q_OBJECT
private slots:
    void anItemsTextIsNeverShown() {
        ColourComboBox box(nullptr);
        box.setFont(designFont());
        box.resize(51, 18);
        for (int index = 0; index < 19; ++index) {
            box.addItem(QString::number(-16777208 + index));
        }
        // The first, a middle and the last of the 19 items are checked, both in the closed box and
        // as a row of the open list.
        for (const int index : {0, 9, 18}) {
            box.setCurrentIndex(index);
            const QImage closed = pictureOf(box);
            const QImage open = openItemPicture(box, index);
            // With the text removed, identical pictures prove that the number left no trace in
            // either view.
            box.setItemText(index, QString());
            QCOMPARE(pictureOf(box), closed);
            QCOMPARE(openItemPicture(box, index), open);
            box.setItemText(index, QStringLiteral("7208"));
        }
    }

    void aTextThatDoesNotFitIsShortenedWithAnEllipsis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("whole");
        const QFontMetrics metrics(designFont());
        const int personal = metrics.horizontalAdvance(QStringLiteral("Personal"));
        QTest::newRow("fits") << "Personal" << personal << true;
        QTest::newRow("one pixel short") << "Personal" << personal - 1 << false;
        // There is room for "default" only. Blanks at the end need no room, and the text comes
        // back complete with them.
        QTest::newRow("trailing blanks do not show")
            << "default   " << metrics.horizontalAdvance(QStringLiteral("default")) << true;
        QTest::newRow("a long category") << QString::fromUtf8("Ärzte und Zahnärzte") << 60 << false;
    }
    void aTextThatDoesNotFitIsShortenedWithAnEllipsis() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(bool, whole);
        const QFontMetrics metrics(designFont());
        const QString fitted = fittedText(metrics, text, room);
        if (whole) {
            QCOMPARE(fitted, text);
        } else {
            QVERIFY(fitted.endsWith(QChar(0x2026)));
            // The ellipsis is one QChar, so without it the rest has to be an unchanged beginning
            // of the text.
            QVERIFY(text.startsWith(fitted.chopped(1)));
            QVERIFY(metrics.horizontalAdvance(fitted) <= room);
        }
    }
};

QTEST_MAIN(ColourListTest)
#include "ColourList_qtest.moc"
