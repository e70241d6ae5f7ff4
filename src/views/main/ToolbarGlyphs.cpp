/*
 * Draws the toolbar's icons with painter strokes on a 16 by 16 pixel canvas, where y grows
 * downwards. Each public function passes its drawing steps as a lambda to a shared helper, which
 * wraps them in an icon engine. When the engine is first asked to paint or to give a pixmap or an
 * actual size, it runs the steps once and keeps the resulting icon, which answers later requests.
 */
#include "views/main/ToolbarGlyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <utility>

namespace toolbarGlyphs {

namespace {

constexpr int GlyphSize = 16;

using Drawing = std::function<void(QPainter&)>;

QIcon drawnNow(const Drawing& draw) {
    QPixmap pixmap(GlyphSize, GlyphSize);
    // A new pixmap's contents are undefined, so it must be cleared before strokes are laid on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// A glyph drawn the first time a button shows it, not when the toolbar is built: a window that
// closes before it is drawn never needs it. Once drawn it is an icon like any other.
class DrawnOnDemand : public QIconEngine {
public:
    explicit DrawnOnDemand(Drawing draw) : m_draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // Answered from the constant, so asking for the sizes does not trigger the drawing.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(GlyphSize, GlyphSize)};
    }
    // The copy takes the steps but not the finished icon, so it draws again at its own first use.
    QIconEngine* clone() const override { return new DrawnOnDemand(m_draw); }

private:
    const QIcon& icon() {
        // A null icon marks a glyph not yet drawn. The steps are kept afterwards because a clone
        // needs them.
        if (m_icon.isNull()) {
            m_icon = drawnNow(m_draw);
        }
        return m_icon;
    }

    Drawing m_draw;
    QIcon m_icon;
};

QIcon drawn(Drawing draw) {
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new DrawnOnDemand(std::move(draw)));
}

QPen pen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QIcon minimize() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(4, 12), QPointF(12, 12));
    });
}

QIcon add() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(0, 128, 0), 2.5));
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    });
}

QIcon edit() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(0, 0, 128), 1.5));
        p.setBrush(QColor(255, 220, 120));
        QPainterPath pencil;
        pencil.moveTo(3, 13);
        pencil.lineTo(4, 10);
        pencil.lineTo(11, 3);
        pencil.lineTo(13, 5);
        pencil.lineTo(6, 12);
        pencil.closeSubpath();
        p.drawPath(pencil);
    });
}

QIcon remove() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(192, 0, 0), 2.5));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon preferences() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        for (int spoke = 0; spoke < 8; ++spoke) {
            // Saving and restoring keeps each turn independent; otherwise the shifts and angles
            // would add up. Spoke 2, turned by 90 degrees, runs from (3.5, 8) to (1, 8).
            p.save();
            p.translate(8, 8);
            p.rotate(spoke * 45.0);
            p.drawLine(QPointF(0, 4.5), QPointF(0, 7));
            p.restore();
        }
        // The hub comes last, so that its white fill covers the middle of the grey disc.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
    });
}

QIcon about() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(0, 0, 160), 1.2));
        p.setBrush(QColor(220, 230, 255));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(pen(QColor(0, 0, 160), 2));
        // With the round cap, this single point becomes a dot 2 pixels across.
        p.drawPoint(QPointF(8, 4.8));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
    });
}

QIcon exit() {
    return drawn([](QPainter& p) {
        p.setPen(pen(QColor(90, 60, 30), 1.5));
        p.setBrush(QColor(205, 160, 110));
        p.drawRect(QRectF(3, 2, 7, 12));
        // The arrow follows the rectangle so that it lies over the right edge at x = 10.
        p.setPen(pen(QColor(192, 0, 0), 2));
        p.drawLine(QPointF(8, 8), QPointF(14, 8));
        p.drawLine(QPointF(12, 6), QPointF(14, 8));
        p.drawLine(QPointF(12, 10), QPointF(14, 8));
    });
}

}  // namespace toolbarGlyphs
