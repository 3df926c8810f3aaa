/*
 * Puts a sprite on the screen through the painter of Qt's software renderer. An update replaces
 * the node and, for an item in view, has the picture begun on another thread; render later asks
 * for the picture again and waits until it is done. Both go through imageFor, so that equal target
 * sizes meet in the same kept picture.
 */
#include "shell/picture.h"

#include "shell/sprites.h"

#include <QFile>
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
        // The picture has device pixels and is fitted into the target: at a ratio of 2, a target
        // of 100 by 50 takes a picture of 200 by 100.
        painter.drawImage(target, imageFor(target).get());
    }

    std::shared_future<QImage> imageFor(const QRect& target) const {
        return spriteImage(path_, target.size() * window_.devicePixelRatio(), cover_);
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

// An item's opacity does not include that of its parents, so each ancestor is asked, up to the
// null above the root.
bool isShown(const QQuickItem* item) {
    return !item || (item->isVisible() && item->opacity() > 0 && isShown(item->parentItem()));
}

} // namespace

Picture::Picture() {
    setFlag(ItemHasContents);
    connect(this, &Picture::pathChanged, this, &Picture::update);
    connect(this, &Picture::coverChanged, this, &Picture::update);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move needs no new node, because place_ is in the item's own coordinates and matrix()
    // brings the move.
    if (now.size() != before.size()) update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    if (path_.isEmpty() || size().isEmpty()) return nullptr;
    if (!QFile::exists(spriteFile(path_))) qWarning() << "No sprite lies at" << path_;

    auto* node = new PictureNode(*window(), path_, boundingRect(), cover_);
    // What the coming frame shows is begun now, and is drawn while the rest of the frame is prepared.
    const QRect target = mapRectToScene(boundingRect()).toRect();
    if (isShown(this) && target.intersects({{}, window()->size()})) node->imageFor(target);
    return node;
}

} // namespace morvane
