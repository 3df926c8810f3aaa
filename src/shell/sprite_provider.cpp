/*
 * Renders a compiled-in SVG afresh for each request.
 */
#include "shell/sprite_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace morvane {

QImage SpriteProvider::requestImage(const QString& path, QSize* drawn, const QSize& wanted) {
    QSvgRenderer svg(fileOf(QUrl::fromPercentEncoding(path.toUtf8())));
    // An invalid SVG counts as 1 by 1 and gives a transparent picture. A natural 100 by 50 becomes
    // 120 by 60 when 60 by 60 is wanted.
    const QSize natural = svg.isValid() ? svg.defaultSize() : QSize(1, 1);
    *drawn = wanted.isEmpty() ? natural : natural.scaled(wanted, Qt::KeepAspectRatioByExpanding);

    QImage image(*drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace morvane
