#include "platform/desktop/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Controls pushed aside keep this gap, or the design's own where it is smaller.
constexpr int MinimumGap = 2;

struct Control {
    QWidget* widget;
    QRect design;
};

enum class Follows { No, Beside, Below };

bool growsToText(const QWidget& widget) {
    if (qobject_cast<const QLabel*>(&widget) != nullptr ||
        qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        return true;
    }
    const auto* list = qobject_cast<const QComboBox*>(&widget);
    return list != nullptr && list->sizeAdjustPolicy() == QComboBox::AdjustToContents;
}

bool spansMeet(int firstStart, int firstEnd, int secondStart, int secondEnd) {
    return firstStart < secondEnd && secondStart < firstEnd;
}

// Whether second stands beside (in the same rows, further right) or below (in the same columns,
// further down) first in the design; where the design lets them overlap, the larger offset
// decides between the two.
Follows follows(const QRect& first, const QRect& second) {
    const bool rows = spansMeet(first.top(), first.bottom() + 1, second.top(), second.bottom() + 1);
    const bool columns =
        spansMeet(first.left(), first.right() + 1, second.left(), second.right() + 1);
    const int right = second.left() - first.left();
    const int down = second.top() - first.top();
    if (rows && (!columns || std::abs(right) >= std::abs(down))) {
        return right > 0 ? Follows::Beside : Follows::No;
    }
    return columns && down > 0 ? Follows::Below : Follows::No;
}

// Moves every control whose designed left (or top) edge is the given one at least to position.
bool pushAlong(std::vector<Control>& controls, Follows direction, int designEdge, int position) {
    bool moved = false;
    for (Control& control : controls) {
        QWidget& widget = *control.widget;
        if (direction == Follows::Beside && control.design.left() == designEdge &&
            widget.x() < position) {
            widget.move(position, widget.y());
            moved = true;
        } else if (direction == Follows::Below && control.design.top() == designEdge &&
                   widget.y() < position) {
            widget.move(widget.x(), position);
            moved = true;
        }
    }
    return moved;
}

bool separate(std::vector<Control>& controls, const Control& first, const Control& second) {
    const Follows direction = follows(first.design, second.design);
    const QRect now = first.widget->geometry();
    if (direction == Follows::Beside) {
        const int gap = std::clamp(second.design.left() - first.design.right() - 1, 0, MinimumGap);
        return pushAlong(controls, direction, second.design.left(), now.right() + 1 + gap);
    }
    if (direction == Follows::Below) {
        const int gap = std::clamp(second.design.top() - first.design.bottom() - 1, 0, MinimumGap);
        return pushAlong(controls, direction, second.design.top(), now.bottom() + 1 + gap);
    }
    return false;
}

bool isHorizontalLine(const QWidget& widget) {
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    return frame != nullptr && frame->frameShape() == QFrame::HLine;
}

// A line that ran to the window's right edge in the design runs to the fitted window's edge.
void stretchLines(const std::vector<Control>& controls, int designWidth, int width) {
    for (const Control& control : controls) {
        if (isHorizontalLine(*control.widget) && control.design.right() + 1 >= designWidth) {
            control.widget->resize(width - control.widget->x(), control.design.height());
        }
    }
}

}  // namespace

void fitControlsToText(QWidget& window) {
    const int designWidth = window.width();
    std::vector<Control> controls;
    for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isWindow() && !widget->isHidden()) {
            controls.push_back({widget, widget->geometry()});
        }
    }
    for (const Control& control : controls) {
        if (growsToText(*control.widget)) {
            control.widget->resize(
                std::max(control.design.width(), control.widget->sizeHint().width()),
                control.design.height());
        }
    }
    // Moves only go right or down, so this settles; the bound guards against a designed cycle.
    bool moved = true;
    for (std::size_t pass = 0; moved && pass <= controls.size(); ++pass) {
        moved = false;
        for (const Control& first : controls) {
            for (const Control& second : controls) {
                if (first.widget != second.widget) {
                    moved = separate(controls, first, second) || moved;
                }
            }
        }
    }
    // The window keeps the margins it had around the designed controls.
    QRect designed;
    QRect fitted;
    for (const Control& control : controls) {
        designed |= control.design;
        fitted |= control.widget->geometry();
    }
    window.setFixedSize(window.size() + QSize(std::max(0, fitted.right() - designed.right()),
                                              std::max(0, fitted.bottom() - designed.bottom())));
    stretchLines(controls, designWidth, window.width());
}
