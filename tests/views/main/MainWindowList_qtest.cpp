// The main window's list: sorting by header clicks and sort menus, the layout at different window
// widths, the category filter and the drawing of the grid's cells, with a scripted desktop on a
// temporary program folder.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "support/ShownNames.h"
#include "views/main/GridColumnNames.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

// Stored in none of the orders the tests expect. By name (case ignored): Anna, bob, Carla, Dirk.
// By month and day: Carla 01-28, Anna 03-12, Dirk 07-02, bob 11-05. By full date: bob 1960,
// Anna 1970, Dirk 1985, Carla 2000. By day: Dirk 02, bob 05, Anna 12, Carla 28. By date text:
// "02/07/1985", "05/11/1960", "12/03/1970", "28/01/2000".
const std::vector<FixtureReminder> FourReminders = {
    {"Dirk", "02/07/1985|00|All"},
    {"Carla", "28/01/2000|00|All"},
    {"Anna", "12/03/1970|00|All"},
    {"bob", "05/11/1960|00|All"},
};

// The lists are literal, so a change to FourReminders has to be carried into each of them by hand.
const QStringList ByNameAscending = {"Anna", "bob", "Carla", "Dirk"};
const QStringList ByNameDescending = {"Dirk", "Carla", "bob", "Anna"};
const QStringList ByMonthDayAscending = {"Carla", "Anna", "Dirk", "bob"};
const QStringList ByMonthDayDescending = {"bob", "Dirk", "Anna", "Carla"};
const QStringList ByFullDateAscending = {"bob", "Anna", "Dirk", "Carla"};
const QStringList ByFullDateDescending = {"Carla", "Dirk", "Anna", "bob"};
const QStringList ByDayAscending = {"Dirk", "bob", "Anna", "Carla"};
const QStringList ByDayDescending = {"Carla", "Anna", "bob", "Dirk"};
// The same names as ByDayDescending, because the text starts with a two-digit day and no two
// reminders share a day. The list alone cannot tell a sort by text from a sort by day; the tests
// also check Sorting.SortColumn.
const QStringList ByDateTextDescending = {"Carla", "Anna", "bob", "Dirk"};

const QColor DarkGrey(127, 127, 127);
const QColor White(255, 255, 255);
// Expected nowhere in the grid: verifyArrowAt fails if a pixel that the picture leaves undrawn has
// this colour.
const QColor ArrowBackground(191, 191, 191);
// The background expected behind a selected reminder, in place of the palette's highlight, which
// only the empty table shows.
const QColor SelectionBand(230, 230, 230);
const QColor PureRed(255, 0, 0);

// The arrow pictures, row by row from the top: D dark grey, W white, . not drawn.
const QStringList DownArrow = {
    ".............", ".............", ".............", ".............", ".............",
    ".DDDDDDDDDDW.", "..D.......W..", "...D.....W...", "....D...W....", ".....D.W.....",
    "......W......", ".............", ".............",
};
// Stands for a descending sort, DownArrow for an ascending one. The two are no mirror images: this
// one fills rows 5 to 9, DownArrow rows 5 to 10.
const QStringList UpArrow = {
    ".............", ".............", ".............", ".............", ".............",
    ".....D.......", "....D.W......", "...D...W.....", "..D.....W....", ".DWWWWWWWW...",
    ".............", ".............", ".............",
};
// Both pictures need exactly 13 rows of 13 characters, since verifyArrowAt indexes them up to this
// size without checking their lengths.
constexpr int ArrowSize = 13;
// Pixels from the left edge of the header cell to the left edge of the arrow picture. The picture
// starts at the cell's top.
constexpr int NameArrowOffset = 43;
constexpr int DateArrowOffset = 4;

// Table rows count from 1, as row 0 is the header. In month and day order Anna has index 1 and so
// row 2. A name that is not shown has index -1 and gives 0, the header's row, so callers must ask
// for a listed name.
int tableRowOf(const QString& name) {
    return int(shownNames().indexOf(name)) + 1;
}

void startShown(ProgramFolder& folder) {
    folder.start();
    Form1->show();
    // A failure here is recorded but leaves only this helper; the calling test runs on. The wait
    // matters because the tests send mouse events to the window and grab its picture right
    // afterwards.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// Sections of this header are numbered by grid column, so a table column has to go through
// gridColumn() first.
QHeaderView* header() {
    return Form1->StringGrid1->horizontalHeader();
}

// A point of a widget in the main window's coordinates, where the desktop delivers the user's
// mouse: to whichever widget lies under the pointer.
QPoint inWindow(const QWidget* widget, QPoint point) {
    // mapTo() needs Form1 to be an ancestor of the widget. The result fits the window handle that
    // pressAt and releaseAt send their events to.
    return widget->mapTo(Form1, point);
}

QPoint headerCellCentre(int tableColumn) {
    // Table and grid columns differ because the hidden table columns are missing from the grid:
    // Category is grid column 2, while table column 2 is a hidden one.
    const int column = Form1->StringGrid1->gridColumn(tableColumn);
    const QPoint centre(
        header()->sectionViewportPosition(column) + header()->sectionSize(column) / 2,
        header()->height() / 2);
    return inWindow(header()->viewport(), centre);
}

QPoint dataCellCentre(int column, int row) {
    ReminderGrid* grid = Form1->StringGrid1;
    // Table rows start at 1 and model rows at 0, so row 3 is model row 2.
    const QModelIndex cell = grid->model()->index(row - 1, grid->gridColumn(column));
    return inWindow(grid->viewport(), grid->visualRect(cell).center());
}

// The event goes to the window and not to a widget, so Qt itself finds the widget under the point.
// Press and release are separate so that a test can move the mouse or release elsewhere in
// between.
void pressAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Form1->windowHandle(), button, {}, point);
}

void releaseAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(Form1->windowHandle(), button, {}, point);
}

void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    pressAt(point, button);
    releaseAt(point, button);
}

// A header click through the desktop, or straight through the grid's mouse handlers.
void clickHeader(int column, bool throughTheDesktop) {
    if (throughTheDesktop) {
        clickAt(headerCellCentre(column));
    } else {
        // Row 0 is the header. The column is passed only with the press, the release gets just a
        // point, so the two handlers have to be called as a pair and in this order.
        Form1->StringGrid1MouseDown(Qt::LeftButton, column, 0);
        Form1->StringGrid1MouseUp(Qt::LeftButton, QPoint(40, 40));
    }
}

// A menu without a marked item gives a null string, which the start-up test expects when the list
// is sorted by name.
QString defaultCaption(const QMenu* menu) {
    return menu->defaultAction() ? menu->defaultAction()->text() : QString();
}

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int index = 0; index < box->count(); ++index) {
        items << box->itemText(index);
    }
    return items;
}

// There is one entry per action, separators included, so an index into this list is also an index
// into the menu's actions. A separator appears as an empty string.
QStringList categoryMenuItems() {
    QStringList captions;
    for (const QAction* item : Form1->Category1->actions()) {
        captions << item->text();
    }
    return captions;
}

// The match is exact and minds case, since the menu can hold both "Personal" and "personal".
// Without a match the result is null, which the caller has to check before triggering.
QAction* categoryMenuItem(const QString& caption) {
    for (QAction* item : Form1->Category1->actions()) {
        if (item->text() == caption) {
            return item;
        }
    }
    return nullptr;
}

// The grid as it is on the screen, in the grid's own pixels.
QImage gridPicture() {
    // RGB32 has no transparency, so each pixel reads back as an opaque colour that can be compared
    // for equality. The tests index the picture with widget coordinates, which fits a device pixel
    // ratio of 1.
    return Form1->StringGrid1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect dataCellRect(int column, int row) {
    ReminderGrid* grid = Form1->StringGrid1;
    const QRect inViewport =
        grid->visualRect(grid->model()->index(row - 1, grid->gridColumn(column)));
    // visualRect() counts from the viewport, which lies below the header, while gridPicture()
    // starts at the grid's own corner. Without the shift the tests would read pixels too high up.
    return inViewport.translated(grid->viewport()->mapTo(grid, QPoint(0, 0)));
}

// Like dataCellRect, in the coordinates of gridPicture(), but measured from the header's viewport
// and covering the header's full height.
QRect headerCellRect(int tableColumn) {
    const int column = Form1->StringGrid1->gridColumn(tableColumn);
    const QRect inViewport(header()->sectionViewportPosition(column), 0,
                           header()->sectionSize(column), header()->height());
    return inViewport.translated(header()->viewport()->mapTo(Form1->StringGrid1, QPoint(0, 0)));
}

int pixelsOf(const QImage& picture, const QRect& area, const QColor& colour) {
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. Only
    // exact matches count, so smoothed glyph edges in a mixed shade are missed.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// A spot of a cell that no text of the short test names reaches.
QPoint blankSpotOf(const QRect& cell) {
    return {cell.right() - 3, cell.center().y()};
}

// Compares the arrow drawn with its top-left corner at origin to the expected picture; the
// picture's background must let the header show through.
void verifyArrowAt(const QImage& picture, QPoint origin, const QStringList& arrow) {
    // The first wrong pixel ends this helper and marks the test as failed, but the test itself
    // goes on.
    for (int y = 0; y < ArrowSize; ++y) {
        for (int x = 0; x < ArrowSize; ++x) {
            const QColor drawn = picture.pixelColor(origin + QPoint(x, y));
            const QChar expected = arrow[y][x];
            if (expected == 'D') {
                QCOMPARE(drawn, DarkGrey);
            } else if (expected == 'W') {
                QCOMPARE(drawn, White);
            } else {
                // The header's own background depends on the style, so no exact colour can be
                // expected. It is enough that the pixel is neither part of the outline nor the
                // picture's background; white is accepted here.
                QVERIFY2(
                    drawn != DarkGrey && drawn != ArrowBackground,
                    qPrintable(
                        QStringLiteral("unexpected pixel at %1,%2 of the arrow").arg(x).arg(y)));
            }
        }
    }
}

bool hasArrowAt(const QImage& picture, QPoint origin) {
    // Both arrows contain dark grey, so one such pixel reveals an arrow of either direction. White
    // would prove nothing, as the header itself may be white.
    return pixelsOf(picture, QRect(origin, QSize(ArrowSize, ArrowSize)), DarkGrey) > 0;
}

// Glyphs drawn without smoothing, as with the window's bitmap font: every pixel of a text has the
// text's own colour.
void turnOffTextSmoothing() {
    QFont font = Form1->StringGrid1->font();
    font.setStyleStrategy(QFont::NoAntialias);
    Form1->StringGrid1->setFont(font);
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    // The colour is set for the active, inactive and disabled groups alike, so the result does not
    // depend on whether the window has the focus. Starting from the widget's own palette keeps its
    // other roles, and child widgets inherit the change.
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

// The name column of a window 300 pixels wide and 200 high holding a number of reminders.
struct NameColumn {
    int width = 0;
    bool scrollBarShown = false;
    // Meaningful only while scrollBarShown is true.
    int scrollBarWidth = 0;
};

// The reminders are all alike because only their number matters. The folder ends with this call,
// so the measurements are returned as plain values and no widget outlives it.
NameColumn nameColumnAt300With(int reminders) {
    ProgramFolder folder;
    folder.writeReminders(std::vector<FixtureReminder>(
        size_t(reminders), FixtureReminder{"Same", "01/01/2000|00|All"}));
    startShown(folder);
    Form1->resize(300, 200);
    // Lets pending layout events run, so that the scroll bar's visibility and the column width are
    // read in their final state.
    QApplication::processEvents();
    const QScrollBar* scrollBar = Form1->StringGrid1->verticalScrollBar();
    return {Form1->StringGrid1->tableColumnWidth(ReminderTable::Name), scrollBar->isVisible(),
            scrollBar->width()};
}

// Fixtures of the category filter: a reminder per kind of stored category.
const std::vector<FixtureReminder> CategorisedReminders = {
    {"Pia", "01/02/1990|00|Personal"},
    {"Paul", "02/03/1991|00|personal"},
    {"Walt", "03/04/1992|00|Work"},
    {"Nobody", "04/05/1993|00|"},
};
// Key 1 is absent: the stored names start at key 2 and end at the number in Cats. "personal"
// differs from the built-in "Personal" only in case, and "R&D" holds the character that menus
// treat as a mnemonic mark.
const std::string FourCategories = "[Category]\r\nCats=4\r\n2=Work\r\n3=personal\r\n4=R&D\r\n";

}  // namespace

// Qt Test runs the private slots as tests, and a slot with a _data twin once per row of that twin.
// Tests share no program folder: each builds its own, directly or through nameColumnAt300With, and
// may touch Form1 only after the folder has started the program.
class MainWindowListTest : public QObject {
    Q_OBJECT
private slots:
    // A screen reader hears the count with what it counts, and the filter list by what it is
    // (its own name on Linux is the category it shows).
    void theCountAndTheFilterAreNamedForScreenReaders() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.start();
        QCOMPARE(Form1->Label1->accessibleName(), QStringLiteral("Reminders shown: 4"));
        QAccessibleInterface* filter = QAccessible::queryAccessibleInterface(Form1->ComboBox1);
        QVERIFY(filter != nullptr);
        // The relation yields the objects that label the filter. Exactly one is expected, and its
        // name is what a screen reader can announce beside the category shown.
        const auto labels = filter->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Category"));
    }

    // Sorting.

    void startUpSortFollowsTheStoredPreference_data() {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("sortColumn");
        // A null preference means that no settings are written at all. Month and day is then the
        // key, and also when the stored value is no number.
        QTest::newRow("none stored") << QString() << ByMonthDayAscending << "Month" << 2;
        QTest::newRow("full date") << "3" << ByFullDateAscending << "Year" << 3;
        QTest::newRow("day") << "4" << ByDayAscending << "Day" << 4;
        // Sorting by name has no item in this menu, so nothing is marked.
        QTest::newRow("name") << "0" << ByNameAscending << QString() << 0;
        QTest::newRow("not a number") << "four" << ByMonthDayAscending << "Month" << 2;
    }
    void startUpSortFollowsTheStoredPreference() {
        QFETCH(QString, preference);
        QFETCH(QStringList, order);
        QFETCH(QString, marked);
        QFETCH(int, sortColumn);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        // Tests for null and not for empty, so that an empty preference could still be written as
        // a row of its own.
        if (!preference.isNull()) {
            folder.writeSettings("[Preferences]\r\nSortPrefer=" + preference.toStdString() +
                                 "\r\n");
        }
        folder.start();
        QCOMPARE(shownNames(), order);
        QCOMPARE(defaultCaption(Form1->Sortby1), marked);
        // The two sort menus keep separate marks; start-up marks an item only in Sortby1.
        QCOMPARE(Form1->Sort1->defaultAction(), nullptr);
        QCOMPARE(Form1->Sorting.SortColumn, sortColumn);
        // The date header's key stays at month and day whatever the preference says.
        // dateHeaderSortsByTheMenuKeyNotThePreference shows the effect.
        QCOMPARE(Form1->Sorting.MenuSortColumn, 2);
        // Tag is 0 after an ascending sort and 1 after a descending one, so the next sort runs the
        // other way.
        QCOMPARE(Form1->Sorting.Tag, 0);
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 1);
    }

    void nameHeaderSortsDescendingThenAscending_data() {
        QTest::addColumn<bool>("throughTheDesktop");
        QTest::newRow("mouse") << true;
        QTest::newRow("handlers") << false;
    }
    void nameHeaderSortsDescendingThenAscending() {
        QFETCH(bool, throughTheDesktop);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        clickHeader(ReminderTable::Name, throughTheDesktop);
        // Descending on the first click, although the list was not sorted by name before: each
        // sort reverses the direction of the last one, whatever its column, and the start-up sort
        // was ascending.
        QCOMPARE(shownNames(), ByNameDescending);
        QCOMPARE(Form1->Sorting.SortColumn, 0);
        QCOMPARE(Form1->Sorting.Tag, 1);
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 1);
        clickHeader(ReminderTable::Name, throughTheDesktop);
        QCOMPARE(shownNames(), ByNameAscending);
        QCOMPARE(Form1->Sorting.Tag, 0);
    }

    void dateHeaderSortsByTheMenuKeyNotThePreference() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.writeSettings("[Preferences]\r\nSortPrefer=3\r\n");
        startShown(folder);
        QCOMPARE(shownNames(), ByFullDateAscending);
        clickAt(headerCellCentre(ReminderTable::DateText));
        // The click uses MenuSortColumn, which is 2, and not the preferred column 3 that ordered
        // the list at start-up. It is descending because the start-up sort was ascending.
        QCOMPARE(shownNames(), ByMonthDayDescending);
        QCOMPARE(Form1->Sorting.SortColumn, 2);
    }

    void dateHeaderFollowsTheChosenDayKey() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        // Triggering the item sorts at once and also sets the key that later clicks on the date
        // header use. The directions alternate from here: start-up ascending, this one descending,
        // first click ascending, second click descending.
        Form1->Day1->trigger();
        QCOMPARE(shownNames(), ByDayDescending);
        QCOMPARE(Form1->Sortby1->defaultAction(), Form1->Day1);
        QCOMPARE(Form1->Sorting.MenuSortColumn, 4);
        clickAt(headerCellCentre(ReminderTable::DateText));
        QCOMPARE(shownNames(), ByDayAscending);
        QCOMPARE(Form1->Sorting.SortColumn, 4);
        clickAt(headerCellCentre(ReminderTable::DateText));
        QCOMPARE(shownNames(), ByDayDescending);
        QCOMPARE(Form1->Sorting.SortColumn, 4);
    }

    void rightClickOnAHeaderSortsByItsColumnAndOpensTheMenu_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Name") << int(ReminderTable::Name) << ByNameDescending;
        // No mapping to the menu's date key for the right button: the date text itself.
        QTest::newRow("Date") << int(ReminderTable::DateText) << ByDateTextDescending;
    }
    void rightClickOnAHeaderSortsByItsColumnAndOpensTheMenu() {
        QFETCH(int, column);
        QFETCH(QStringList, order);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        clickAt(headerCellCentre(column), Qt::RightButton);
        // The state is read and the menu closed before anything is verified. A failing check
        // returns from the test at once and would otherwise leave the popup open.
        const bool popupOpened = Form1->PopupMenu_sort->isVisible();
        Form1->PopupMenu_sort->close();
        QVERIFY(popupOpened);
        QCOMPARE(shownNames(), order);
        QCOMPARE(Form1->Sorting.SortColumn, column);
        // A right click changes the current sort column but not the key that the menu has chosen
        // for the date header.
        QCOMPARE(Form1->Sorting.MenuSortColumn, 2);
    }

    void eachSortMenuMarksOnlyItsOwnItem() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        folder.start();
        // ByYear1 belongs to Sort1 and Day1 to Sortby1. After this trigger Month1 must still be
        // marked in Sortby1 from start-up, and after the next one ByYear1 must still be marked in
        // Sort1.
        Form1->ByYear1->trigger();
        QCOMPARE(shownNames(), ByFullDateDescending);
        QCOMPARE(Form1->Sort1->defaultAction(), Form1->ByYear1);
        QCOMPARE(Form1->Sortby1->defaultAction(), Form1->Month1);
        Form1->Day1->trigger();
        QCOMPARE(shownNames(), ByDayAscending);
        QCOMPARE(Form1->Sortby1->defaultAction(), Form1->Day1);
        QCOMPARE(Form1->Sort1->defaultAction(), Form1->ByYear1);
    }

    void headerPressSortsWhereverTheMouseIsReleased_data() {
        // Relative to the centre of the Name header cell, where the button goes down.
        QTest::addColumn<QPoint>("releaseOffset");
        QTest::newRow("over a data row") << QPoint(0, 30);
        QTest::newRow("over the toolbar") << QPoint(0, -30);
        QTest::newRow("outside the window") << QPoint(-500, -300);
    }
    void headerPressSortsWhereverTheMouseIsReleased() {
        QFETCH(QPoint, releaseOffset);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        const QPoint pressed = headerCellCentre(ReminderTable::Name);
        pressAt(pressed);
        // Qt sends the release to the widget that received the press, even from outside the
        // window, so the grid sees it in each of the three cases.
        releaseAt(pressed + releaseOffset);
        QCOMPARE(shownNames(), ByNameDescending);
    }

    void pressAndReleaseOnADataRowSortNothing() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        clickAt(dataCellCentre(ReminderTable::Name, 3));
        QCOMPARE(shownNames(), ByMonthDayAscending);
        // The press is noted even though it sorts nothing: row 3, counted from 1, and column 0.
        // Tag is still 0 because no further sort has run.
        QCOMPARE(Form1->Sorting.ClickedRow, 3);
        QCOMPARE(Form1->Sorting.ClickedColumn, 0);
        QCOMPARE(Form1->Sorting.Tag, 0);
    }

    // Layout and sizing.

    void columnsAndFilterBoxFollowTheWindowWidth_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("dateWidth");
        QTest::addColumn<int>("categoryWidth");
        QTest::newRow("smallest") << 198 << 60 << 0;
        QTest::newRow("255") << 255 << 61 << 0;
        QTest::newRow("289") << 289 << 63 << 0;
        // The last width without a category column. One pixel more brings it in at 60 pixels, and
        // the name column shrinks from 330 - 64 - 0 - 5 = 261 to 331 - 64 - 60 - 5 = 202.
        QTest::newRow("330") << 330 << 64 << 0;
        QTest::newRow("331") << 331 << 64 << 60;
        QTest::newRow("400") << 400 << 66 << 60;
    }
    void columnsAndFilterBoxFollowTheWindowWidth() {
        QFETCH(int, clientWidth);
        QFETCH(int, dateWidth);
        QFETCH(int, categoryWidth);
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        Form1->resize(clientWidth, 300);
        // Guards the figures below: they hold only if the window really took the requested width.
        QCOMPARE(Form1->centralWidget()->width(), clientWidth);
        ReminderGrid* grid = Form1->StringGrid1;
        // The top 26 pixels are left to the toolbar and one pixel stays free at the bottom: 26 +
        // (height - 27) = height - 1.
        QCOMPARE(grid->geometry(),
                 QRect(0, 26, clientWidth, Form1->centralWidget()->height() - 27));
        QCOMPARE(grid->tableColumnWidth(ReminderTable::DateText), dateWidth);
        QCOMPARE(grid->tableColumnWidth(ReminderTable::Category), categoryWidth);
        QCOMPARE(grid->tableColumnWidth(ReminderTable::Name),
                 clientWidth - dateWidth - categoryWidth - 5);
        // With its left edge at 188 the box ends 5 pixels before the right edge at each width. At
        // 198 it is only 5 pixels wide.
        QCOMPARE(Form1->ComboBox1->width(), clientWidth - 193);
        QCOMPARE(Form1->ComboBox1->x(), 188);
        // The hidden columns are no columns of the grid: a screen reader finds three.
        for (int hidden : {2, 3, 4, 5, 7}) {
            QCOMPARE(grid->tableColumnWidth(hidden), -1);
        }
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(list != nullptr && list->tableInterface() != nullptr);
        QCOMPARE(list->tableInterface()->columnCount(), 3);
        // The category column keeps its spoken name even at the widths where it is 0 pixels wide.
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal, Qt::AccessibleTextRole),
                 QVariant(gridColumnName(ReminderTable::Category)));
    }

    void aScrollBarNarrowsTheNameColumn() {
        const NameColumn few = nameColumnAt300With(3);
        const NameColumn many = nameColumnAt300With(40);
        QVERIFY(!few.scrollBarShown);
        QVERIFY(many.scrollBarShown);
        QVERIFY(many.scrollBarWidth > 0);
        // At 300 pixels the date column takes 63 and the category column nothing, which leaves 232
        // for the name.
        QCOMPARE(few.width, 300 - 63 - 5);
        // The scroll bar's width comes out of the name column alone.
        QCOMPARE(many.width, few.width - many.scrollBarWidth);
    }

    void windowWidthStaysWithinItsLimits_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("outerWidth");
        QTest::newRow("too narrow") << 100 << 200;
        QTest::newRow("narrowest") << 200 << 200;
        QTest::newRow("between") << 300 << 300;
        QTest::newRow("widest") << 464 << 464;
        QTest::newRow("too wide") << 1000 << 464;
    }
    void windowWidthStaysWithinItsLimits() {
        QFETCH(int, requested);
        QFETCH(int, outerWidth);
        ProgramFolder folder;
        folder.writeReminders({});
        startShown(folder);
        // Sets the size including the window frame, unlike resize(), which sets the client area.
        // Requests below 200 or above 464 are expected to end at those limits.
        Form1->setOuterSize(requested, 300);
        QCOMPARE(Form1->outerSize().width(), outerWidth);
    }

    void windowIsNoTallerThanTheScreen() {
        ProgramFolder folder;
        folder.writeReminders({});
        startShown(folder);
        Form1->setOuterSize(300, 100000);
        QCOMPARE(Form1->outerSize().height(), Form1->screen()->geometry().height());
    }

    void captionCountsTheRemindersShownAfterAFilterChange() {
        ProgramFolder folder;
        folder.writeReminders(CategorisedReminders);
        startShown(folder);
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [4 items]"));
        // A key press changes the filter as a user would, which reloads the list. Calling
        // setCurrentIndex() would not.
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Personal"));
        // Paul's category is "personal": the filter minds case and leaves him out.
        QCOMPARE(shownNames(), QStringList{"Pia"});
        QCOMPARE(Form1->windowTitle(), QStringLiteral(" Tervalo !   [1 items]"));
    }

    // Category filter.

    void withoutStoredCategoriesOnlyTheBuiltInOnesAreOffered() {
        ProgramFolder folder;
        folder.writeReminders(CategorisedReminders);
        folder.start();
        QCOMPARE(itemsOf(Form1->ComboBox1), (QStringList{"All", "Personal"}));
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("All"));
        const QStringList menu = categoryMenuItems();
        // Only the tail is compared, as the menu has other items before the categories. "Work" is
        // missing although Walt has it, because the names come from the settings and not from the
        // reminders.
        QCOMPARE(menu.mid(menu.size() - 3), (QStringList{QString(), "All", "Personal"}));
        QVERIFY(Form1->Category1->actions().at(menu.size() - 3)->isSeparator());
    }

    void storedCategoriesFillTheFilterOnceAndTheMenuPerKey() {
        ProgramFolder folder;
        folder.writeReminders(CategorisedReminders);
        folder.writeSettings(FourCategories);
        folder.start();
        // The box drops the stored "personal" as a repeat of "Personal", ignoring case, while the
        // menu below keeps an item for each, so the two lists differ in length.
        QCOMPARE(itemsOf(Form1->ComboBox1), (QStringList{"All", "Personal", "Work", "R&D"}));
        const QStringList menu = categoryMenuItems();
        QCOMPARE(menu.mid(menu.size() - 5),
                 (QStringList{"All", "Personal", "Work", "personal", "R&D"}));
    }

    void aCategoryMenuItemFiltersTheList_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("built-in Personal") << "Personal" << 1 << QStringList{"Pia"};
        // Selects the box's "Personal", as the box has no lower-case entry, and so lists Pia and
        // not Paul.
        QTest::newRow("stored personal") << "personal" << 1 << QStringList{"Pia"};
        QTest::newRow("Work") << "Work" << 2 << QStringList{"Walt"};
        QTest::newRow("All") << "All" << 0 << QStringList{"Pia", "Paul", "Walt", "Nobody"};
        // The menu's "&" marks a mnemonic: the name without it is in no item.
        QTest::newRow("R&D") << "R&D" << -1 << QStringList{"Nobody"};
    }
    void aCategoryMenuItemFiltersTheList() {
        QFETCH(QString, menuItem);
        QFETCH(int, selectedIndex);
        QFETCH(QStringList, names);
        ProgramFolder folder;
        folder.writeReminders(CategorisedReminders);
        folder.writeSettings(FourCategories);
        startShown(folder);
        // Selecting from code reloads nothing: the table still shows every reminder.
        Form1->ComboBox1->setCurrentIndex(2);
        QAction* item = categoryMenuItem(menuItem);
        QVERIFY(item);
        item->trigger();
        QCOMPARE(Form1->ComboBox1->currentIndex(), selectedIndex);
        QCOMPARE(shownNames(), names);
    }

    void aFilterChangeRaisesTodaysAlertAgain() {
        ProgramFolder folder;
        folder.writeReminders(
            {{"Today", "16/12/1990|00|Personal"}, {"Other", "16/11/1990|00|Work"}});
        folder.writeSettings("[Preferences]\r\nWavFile=bell\r\n[Category]\r\nCats=2\r\n2=Work\r\n");
        startShown(folder);
        // A reference to the live list, so the later size checks see the boxes added since.
        const auto& boxes = folder.platform.messages.shown;
        QCOMPARE(boxes.size(), size_t(1));
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
        QCOMPARE(shownNames(), QStringList{"Today"});
        QCOMPARE(boxes.size(), size_t(2));
        QCOMPARE(boxes.back().text, boxes.front().text);
        QCOMPARE(folder.platform.sound.played, (std::vector<std::string>{"bell", "bell"}));
        // The box holds All, Personal and Work, so the second key press goes on to Work, where no
        // listed reminder is due and no third box may appear.
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
        QCOMPARE(shownNames(), QStringList{"Other"});
        QCOMPARE(boxes.size(), size_t(2));
    }

    // A load redraws the grid once at its end, not once per reminder.
    void aReloadRedrawsTheGridAFewTimesNotPerRow() {
        ProgramFolder folder;
        std::vector<FixtureReminder> reminders;
        for (int n = 0; n < 40; ++n) {
            reminders.push_back({std::string("R") + std::to_string(n), "15/11/1990|00|All"});
        }
        folder.writeReminders(reminders);
        startShown(folder);
        // Created after start-up, so that only the resets of the two filter changes below are
        // counted.
        QSignalSpy resets(Form1->StringGrid1->model(), &QAbstractItemModel::modelReset);
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Down);
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Up);
        QCOMPARE(shownNames().size(), qsizetype(40));
        // Each reload resets the model for the load, the sort and the layout: a few times, not
        // once per row.
        QVERIFY2(resets.count() <= 8, qPrintable(QString::number(resets.count())));
    }

    // Cell drawing.

    void aColouredReminderKeepsItsColour_data() {
        QTest::addColumn<bool>("selected");
        QTest::newRow("not selected") << false;
        QTest::newRow("selected") << true;
    }
    void aColouredReminderKeepsItsColour() {
        QFETCH(bool, selected);
        ProgramFolder folder;
        // The second field selects the text colour: 09 must come out as pure red, while 00 may not
        // contain a single red pixel.
        folder.writeReminders({{"Anna", "12/03/1970|09|All"}, {"Bob", "12/05/1970|00|All"}});
        startShown(folder);
        Form1->resize(300, 200);
        // A colour used nowhere else in the picture, so that any trace of the system highlight in
        // the selected cell is found by the last check.
        setPaletteColour(Form1, QPalette::Highlight, QColor(20, 40, 200));
        turnOffTextSmoothing();
        const int anna = tableRowOf("Anna");
        const int bob = tableRowOf("Bob");
        // In the unselected case Bob has to be clicked, because the grid starts with row 1 current
        // and that is Anna, whose date comes first.
        clickAt(dataCellCentre(ReminderTable::Name, selected ? anna : bob));
        const QImage picture = gridPicture();
        for (int column : {ReminderTable::Name, ReminderTable::DateText}) {
            QVERIFY(pixelsOf(picture, dataCellRect(column, anna), PureRed) > 0);
            QCOMPARE(pixelsOf(picture, dataCellRect(column, bob), PureRed), 0);
        }
        const QRect selectedCell = dataCellRect(ReminderTable::Name, selected ? anna : bob);
        const QRect otherCell = dataCellRect(ReminderTable::Name, selected ? bob : anna);
        QCOMPARE(picture.pixelColor(blankSpotOf(selectedCell)), SelectionBand);
        QCOMPARE(picture.pixelColor(blankSpotOf(otherCell)),
                 Form1->StringGrid1->palette().color(QPalette::Base));
        QCOMPARE(pixelsOf(picture, selectedCell, QColor(20, 40, 200)), 0);
    }

    void severalSelectedRowsAllShowTheBand() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        pressAt(dataCellCentre(ReminderTable::Name, 1));
        // The move with the button held is what extends the selection from row 1 to row 3. Row 4
        // is left out to show that the band does not cover the whole list.
        QTest::mouseMove(Form1->windowHandle(), dataCellCentre(ReminderTable::Name, 3));
        releaseAt(dataCellCentre(ReminderTable::Name, 3));
        const QImage picture = gridPicture();
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(picture.pixelColor(blankSpotOf(dataCellRect(ReminderTable::Name, row))),
                     SelectionBand);
        }
        QVERIFY(picture.pixelColor(blankSpotOf(dataCellRect(ReminderTable::Name, 4))) !=
                SelectionBand);
    }

    void theDefaultColourIsTheWindowTextColour() {
        const QColor windowText(12, 34, 160);
        ProgramFolder folder;
        folder.writeReminders({{"Anna", "12/03/1970|18|All"}, {"Bob", "12/05/1970|00|All"}});
        startShown(folder);
        // Set on the form and inherited by the grid. Anna's 18 must follow this colour, whereas
        // Bob's 00 stays black even when the window text is not.
        setPaletteColour(Form1, QPalette::WindowText, windowText);
        turnOffTextSmoothing();
        const QImage picture = gridPicture();
        const QRect anna = dataCellRect(ReminderTable::Name, tableRowOf("Anna"));
        const QRect bob = dataCellRect(ReminderTable::Name, tableRowOf("Bob"));
        QVERIFY(pixelsOf(picture, anna, windowText) > 0);
        QCOMPARE(pixelsOf(picture, bob, windowText), 0);
        QVERIFY(pixelsOf(picture, bob, Qt::black) > 0);
    }

    void theSortArrowShowsTheLastSort() {
        ProgramFolder folder;
        folder.writeReminders(FourReminders);
        startShown(folder);
        // Both positions can be taken before the click, since sorting moves no column.
        const QPoint dateArrow =
            headerCellRect(ReminderTable::DateText).topLeft() + QPoint(DateArrowOffset, 0);
        const QPoint nameArrow =
            headerCellRect(ReminderTable::Name).topLeft() + QPoint(NameArrowOffset, 0);
        QImage picture = gridPicture();
        verifyArrowAt(picture, dateArrow, DownArrow);
        QVERIFY(!hasArrowAt(picture, nameArrow));
        // Start-up sorted ascending by date, so this click sorts descending: the arrow turns
        // upwards and moves from the date header to the name header.
        clickAt(headerCellCentre(ReminderTable::Name));
        picture = gridPicture();
        verifyArrowAt(picture, nameArrow, UpArrow);
        QVERIFY(!hasArrowAt(picture, dateArrow));
    }

    void aCategorySortPutsTheArrowInTheDateHeader() {
        ProgramFolder folder;
        folder.writeReminders(CategorisedReminders);
        startShown(folder);
        // Up to 330 pixels the category column is 0 wide and its header could not be clicked.
        Form1->resize(400, 200);
        // The header text takes this font too. Smoothed glyph edges could otherwise be dark grey
        // and be counted as arrow pixels in the category header.
        turnOffTextSmoothing();
        clickAt(headerCellCentre(ReminderTable::Category));
        QCOMPARE(Form1->Sorting.SortColumn, int(ReminderTable::Category));
        // Descending; "Personal" and "personal" are equal keys in either order.
        const QStringList names = shownNames();
        // Work comes first and the empty category last; the two spellings of Personal lie between
        // them in an order the test leaves open.
        QCOMPARE(names.first(), QStringLiteral("Walt"));
        QCOMPARE(names.last(), QStringLiteral("Nobody"));
        const QImage picture = gridPicture();
        verifyArrowAt(
            picture, headerCellRect(ReminderTable::DateText).topLeft() + QPoint(DateArrowOffset, 0),
            UpArrow);
        const QRect category = headerCellRect(ReminderTable::Category);
        // Proves that the arrow is drawn in the date header instead of the clicked one, not in
        // both.
        QCOMPARE(pixelsOf(picture, category, DarkGrey), 0);
    }

    void anEmptyTableShowsTheSystemHighlight() {
        const QColor highlight(200, 30, 60);
        ProgramFolder folder;
        folder.writeReminders({});
        startShown(folder);
        setPaletteColour(Form1, QPalette::Highlight, highlight);
        // Even without reminders the grid has a row 1, which is current. The cell examined below
        // is in that row.
        QCOMPARE(Form1->StringGrid1->currentTableRow(), 1);
        const QImage picture = gridPicture();
        const QRect cell = dataCellRect(ReminderTable::Name, 1);
        // Here the palette's own highlight is expected. With reminders in the table a selected
        // cell shows SelectionBand instead.
        QCOMPARE(picture.pixelColor(blankSpotOf(cell)), highlight);
        QCOMPARE(pixelsOf(picture, cell, SelectionBand), 0);
        verifyArrowAt(
            picture, headerCellRect(ReminderTable::DateText).topLeft() + QPoint(DateArrowOffset, 0),
            DownArrow);
    }
};

// Provides main() with the application object that the widgets need, and runs the class's slots.
// The .moc include after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(MainWindowListTest)
#include "MainWindowList_qtest.moc"
