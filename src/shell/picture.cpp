#include "shell/picture.h"

#include "shell/sprites.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace morvane {
namespace {

class PictureNode final : public QSGRenderNode {
public:
    PictureNode(QQuickWindow& window, QString path, QRectF place, bool cover)
        : window_(window), path_(std::move(path)), place_(place), cover_(cover) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return place_; }

    void render(const RenderState* state) override {
        if (state->clipRegion()->isEmpty()) return;
        const QRect target = matrix()->mapRect(place_).toRect();
        QPainter& painter = windowPainter();
        painter.resetTransform();
        painter.setClipRegion(*state->clipRegion());
        painter.setOpacity(inheritedOpacity());
        painter.drawImage(target, spriteImage(path_, target.size() * window_.devicePixelRatio(), cover_));
    }

private:
    QPainter& windowPainter() const {
        return *static_cast<QPainter*>(
            window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    }

    QQuickWindow& window_;
    QString path_;
    QRectF place_;
    bool cover_;
};

} // namespace

Picture::Picture() {
    setFlag(ItemHasContents);
    connect(this, &Picture::pathChanged, this, &Picture::update);
    connect(this, &Picture::coverChanged, this, &Picture::update);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    if (path_.isEmpty() || size().isEmpty()) return nullptr;
    return new PictureNode(*window(), path_, boundingRect(), cover_);
}

} // namespace morvane
