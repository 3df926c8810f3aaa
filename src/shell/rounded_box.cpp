/*
 * Paints a box with a single call on the window's painter. A change of looks or size asks for an
 * update, which replaces the node by one with its own copies of the values, and render takes the
 * transform, clip and opacity of the moment.
 */
#include "shell/rounded_box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace morvane {
namespace {

struct BoxLooks {
    QColor color, borderColor;
    qreal borderWidth, radius;
};

class BoxNode final : public QSGRenderNode {
public:
    BoxNode(QQuickWindow& window, QRectF place, BoxLooks looks)
        : window_(window), place_(place), looks_(looks) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return place_; }

    // The border lies inside the box, as a Rectangle's does.
    void render(const RenderState* state) override {
        if (state->clipRegion()->isEmpty()) return;
        QPainter& painter = windowPainter();
        // Other nodes paint with the same painter, so its pen, brush and hint are put back at the
        // end.
        painter.save();
        painter.resetTransform();
        // The clip region is in window coordinates and must be set before the node's matrix, which
        // would otherwise move it.
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing);
        // An invisible border counts as none, so that the fill reaches the edge of the box.
        const qreal border = looks_.borderColor.alpha() > 0 ? looks_.borderWidth : 0;
        painter.setPen(border > 0 ? QPen(looks_.borderColor, border) : QPen(Qt::NoPen));
        painter.setBrush(looks_.color);
        // A pen runs along the middle of its line. With a border of 2 and a radius of 8, the path
        // lies 1 inside with a radius of 7, and the stroke's outer edge meets the box.
        const qreal inset = border / 2;
        const qreal radius = std::max<qreal>(0, looks_.radius - inset);
        painter.drawRoundedRect(place_.adjusted(inset, inset, -inset, -inset), radius, radius);
        painter.restore();
    }

private:
    QPainter& windowPainter() const {
        return *static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    }

    QQuickWindow& window_;
    QRectF place_;
    BoxLooks looks_;
};

} // namespace

RoundedBox::RoundedBox() {
    setFlag(ItemHasContents);
    connect(this, &RoundedBox::looksChanged, this, &RoundedBox::update);
}

void RoundedBox::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    if (size().isEmpty()) return nullptr;
    return new BoxNode(*window(), boundingRect(), {color_, borderColor_, borderWidth_, radius_});
}

} // namespace morvane
