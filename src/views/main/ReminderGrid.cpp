/*
 * Displays the reminder table as a read-only grid that selects whole rows, and turns mouse events
 * into signals in table coordinates. Table rows count from 0 at the header, model rows from 0 at
 * the first data row, so the methods here shift by one; columns go through the model's map, since
 * a hidden table column has no grid column. The table is changed elsewhere, and refresh then has
 * to run so that the view rereads it and the current row is put back.
 */
#include "views/main/ReminderGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "views/main/ReminderCellDelegate.h"
#include "views/main/ReminderGridModel.h"
#include "views/main/SortHeaderView.h"
#include "views/main/logic/WindowLayout.h"

namespace {

bool isMovingKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

ReminderGrid::ReminderGrid(ReminderTable& table, const SortState& sorting, QWidget* parent)
    : QTableView(parent),
      m_table(table),
      m_model(new ReminderGridModel(table, this)),
      m_delegate(new ReminderCellDelegate(table, this)) {
    // The header is replaced before any horizontalHeader() call below; settings and the event
    // filter applied earlier would go to the default header and be lost with it.
    setHorizontalHeader(new SortHeaderView(sorting, this));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    // The style's own minimum can be taller than a row, so the lower bound is set along with the
    // default size.
    verticalHeader()->setMinimumSectionSize(layout::RowHeight);
    verticalHeader()->setDefaultSectionSize(layout::RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 0 lets setTableColumnWidth make a column as narrow as asked.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(layout::RowHeight + 1);
    // The desktop delivers the header's mouse events to its viewport, not to the header itself.
    horizontalHeader()->viewport()->installEventFilter(this);
    viewport()->installEventFilter(this);
}

void ReminderGrid::refresh() {
    // The row is read first because the model reset drops the current index. It is then limited to
    // the rows left: with row 9 current and a rowCount() of 6, header included, row 5 becomes
    // current.
    const int current = currentTableRow();
    m_model->refresh();
    setCurrentTableRow(std::min(std::max(current, 1), m_table.rowCount() - 1));
}

void ReminderGrid::setDateMarking(const DateMarking& marking) {
    m_delegate->setMarking(marking);
    viewport()->update();
}

int ReminderGrid::currentTableRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void ReminderGrid::setCurrentTableRow(int row) {
    // Row 0 or a row past the end gives an invalid index, which leaves no row current.
    const QModelIndex index = m_model->index(row - 1, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ReminderGrid::fullyVisibleDataRows() const {
    // The header and both frame edges are taken off before dividing, and a partly visible row is
    // dropped. With 14-pixel rows, a height of 199 leaves 199 - 2 - 15 = 182, which is 13 rows.
    const int dataHeight = height() - 2 * frameWidth() - horizontalHeader()->height();
    return std::max(0, dataHeight / layout::RowHeight);
}

void ReminderGrid::setTableColumnWidth(int column, int width) {
    // The column must be in the model before its width is set, since gridColumn gives -1 for a
    // hidden one. A width of 0 still keeps it as a grid column; only a negative width removes it.
    m_model->setColumnShown(column, width >= 0);
    if (width >= 0) {
        setColumnWidth(m_model->gridColumn(column), width);
    }
}

int ReminderGrid::tableColumnWidth(int column) const {
    const int shown = m_model->gridColumn(column);
    return shown < 0 ? layout::HiddenColumn : columnWidth(shown);
}

int ReminderGrid::gridColumn(int tableColumn) const {
    return m_model->gridColumn(tableColumn);
}

bool ReminderGrid::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees a press before the view handles it, so during mouseDown the current row is
    // still the old one. The second press of a double-click is a different event type and emits no
    // mouseDown, though its release does emit mouseUp.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        int column = NoCell;
        int row = NoCell;
        if (watched == horizontalHeader()->viewport()) {
            // Right of the last section logicalIndexAt gives -1, which tableColumn passes on as
            // -1, the value of NoCell.
            column = m_model->tableColumn(horizontalHeader()->logicalIndexAt(at.x()));
            row = column == NoCell ? NoCell : 0;
        } else {
            const QModelIndex index = indexAt(at);
            column = index.isValid() ? m_model->tableColumn(index.column()) : NoCell;
            row = index.isValid() ? index.row() + 1 : NoCell;
        }
        emit mouseDown(mouse->button(), column, row);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        emit mouseUp(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QTableView::eventFilter(watched, event);
}

void ReminderGrid::keyPressEvent(QKeyEvent* event) {
    // Ctrl with a moving key would move the current row away from the selected one, so that a
    // command would act on a row the user does not see chosen.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isMovingKey(event->key()) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->ignore();
}

QModelIndex ReminderGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // With no current cell the column is -1, so the first column is used instead. On its own
    // QTableView moves Home and End within the row; here they change the row and keep the column.
    const int column = std::max(currentIndex().column(), 0);
    if (action == MoveHome) {
        return m_model->index(0, column);
    }
    if (action == MoveEnd) {
        return m_model->index(m_model->rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}
