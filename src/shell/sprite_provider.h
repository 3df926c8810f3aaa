// Draws the sprite of a resource path, as "image://sprite/装备/陨铁剑", at the size at which it is shown.
#pragma once

#include <QQuickImageProvider>

namespace morvane {

class SpriteProvider final : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    /// The picture keeps its proportions, and just covers `wanted`.
    QImage requestImage(const QString& path, QSize* drawn, const QSize& wanted) override;

    /// Where the sprite lies among the compiled-in resources.
    static QString fileOf(const QString& path) { return ":/sprites/" + path + ".svg"; }
};

} // namespace morvane
