#include "shell/sprites.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace morvane {
namespace {

constexpr qsizetype keptBytes = 8 << 20;

QImage draw(const QString& path, QSize size, bool cover) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(spriteFile(path));
    if (image.isNull() || !svg.isValid()) return image;

    QRectF place({}, svg.viewBoxF().size().scaled(size, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    svg.render(&painter, place);
    return image;
}

} // namespace

QImage spriteImage(const QString& path, QSize size, bool cover) {
    static QCache<std::pair<QString, std::pair<QSize, bool>>, QImage> kept(keptBytes);
    const auto key = std::pair(path, std::pair(size, cover));
    if (const QImage* image = kept.object(key)) return *image;

    QImage image = draw(path, size, cover);
    // However large the window, its backdrops must not crowd each other out.
    kept.setMaxCost(std::max(kept.maxCost(), 5 * image.sizeInBytes()));
    kept.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace morvane
