// The text of the grid's rows fits the 14-pixel rows whole: the tails of g, j, p, q and y are
// not cut by the row's edge or by the line under it.
#include <QPainter>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

const QString Descenders = QStringLiteral("gjpqy Family");

// The number of pixel rows of area in which something differs from the background.
int inkRows(const QImage& picture, const QRect& area, const QColor& background) {
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The rows of ink the text takes with room to spare.
int inkRowsWithRoom(const QFont& font, const QString& text) {
    QImage picture(200, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, 30), text);
    painter.end();
    return inkRows(picture, picture.rect(), Qt::white);
}

}  // namespace

class CellTextTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowTheirTextWhole_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain") << false;
        QTest::newRow("selected") << true;
    }
    void rowsShowTheirTextWhole() {
        QFETCH(bool, selected);
        ProgramFolder folder;
        folder.writeReminders(
            {{Descenders.toStdString(), "01/01/2000|00|All"}, {"Other", "02/02/2000|00|All"}});
        folder.start();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        ReminderGrid* grid = Form1->StringGrid1;
        grid->setCurrentTableRow(selected ? 1 : 2);
        QFont font = grid->font();
        font.setStyleStrategy(QFont::NoAntialias);
        grid->setFont(font);
        const QImage picture = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect cell = grid->visualRect(grid->model()->index(0, ReminderTable::Name));
        cell.translate(grid->viewport()->mapTo(grid, QPoint(0, 0)));
        QCOMPARE(cell.height(), 14);
        // The line under the row is not the text's.
        const QRect textArea = cell.adjusted(0, 0, 0, -1);
        const QColor background = picture.pixelColor(cell.right() - 1, cell.top() + 1);
        QCOMPARE(inkRows(picture, textArea, background), inkRowsWithRoom(font, Descenders));
    }
};

QTEST_MAIN(CellTextTest)
#include "CellText_qtest.moc"
