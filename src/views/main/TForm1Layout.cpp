// The main window's layout: refitting grid, columns and filter box, the size limits and the
// item count in the caption.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>

#include "platform/desktop/SystemMetrics.h"
#include "views/main/MainWindowAccessibility.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/WindowLayout.h"

namespace {

// The frame a sizeable tool window adds around its client area: the stored window size is the
// client size plus this frame, the same way in both directions whatever the window manager.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 24;

}  // namespace

QSize TForm1::outerSize() const {
    return {width() + FrameWidth, height() + FrameHeight};
}

void TForm1::setOuterSize(int outerWidth, int outerHeight) {
    resize(std::max(0, outerWidth - FrameWidth), std::max(0, outerHeight - FrameHeight));
}

layout::SizeLimits TForm1::windowSizeLimits() const {
    return layout::sizeLimits(systemMetrics::borderHeight(), systemMetrics::captionHeight(*this),
                              systemMetrics::screenHeight(*this));
}

void TForm1::applySizeLimits() {
    const layout::SizeLimits limits = windowSizeLimits();
    setMinimumSize(std::max(0, limits.minWidth - FrameWidth),
                   std::max(0, limits.minHeight - FrameHeight));
    setMaximumSize(std::max(0, limits.maxWidth - FrameWidth),
                   std::max(0, limits.maxHeight - FrameHeight));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panel1->resize(centralWidget()->width(), layout::ToolbarHeight);
    FormResize();
}

void TForm1::FormResize() {
    if (StartingUp) {
        return;
    }
    const int clientWidth = centralWidget()->width();
    const int clientHeight = centralWidget()->height();
    StringGrid1->setGeometry(0, layout::ToolbarHeight, clientWidth,
                             layout::gridHeight(clientHeight, systemMetrics::borderHeight()));
    const int dateWidth = layout::dateColumnWidth(clientWidth);
    const int categoryWidth = layout::categoryColumnWidth(clientWidth);
    StringGrid1->setTableColumnWidth(ReminderTable::DateText, dateWidth);
    StringGrid1->setTableColumnWidth(ReminderTable::Category, categoryWidth);
    ComboBox1->resize(layout::filterBoxWidth(clientWidth), ComboBox1->height());
    const bool scrollBarShown = StringGrid1->fullyVisibleDataRows() < m_table.rowCount() - 1;
    StringGrid1->setTableColumnWidth(
        ReminderTable::Name,
        std::max(0, layout::nameColumnWidth(clientWidth, dateWidth, categoryWidth, scrollBarShown,
                                            systemMetrics::scrollBarWidth(*StringGrid1))));
}

void TForm1::RefreshItemCount() {
    if (StringGrid1->fullyVisibleDataRows() < m_table.rowCount() - 1) {
        StringGrid1->setTableColumnWidth(ReminderTable::DateText, layout::DateColumnStart);
    }
    // An empty list shows the design's text, not the count of the list before it.
    Label1->setText(m_table.isEmpty() ? QString::fromLatin1(layout::EmptyItemCount)
                                      : QString::number(m_table.rowCount() - 1));
    describeItemCount(*Label1);
}

void TForm1::RefreshCaption() {
    setWindowTitle(tr(" Tervalo !   [%1 items]").arg(Label1->text()));
}
