#include "shell/sprites.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace morvane {
namespace {

constexpr qsizetype keptPixels = 1'500'000;

QImage draw(const QString& path, QSize size, bool cover) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(spriteFile(path));
    if (image.isNull() || !svg.isValid()) return image;

    QRectF place(
        {}, svg.viewBoxF().size().scaled(size, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    svg.render(&painter, place);
    return image;
}

// On a thread of the pool QPainter also stops handing every small gradient out to the other threads, which
// costs far more than it saves.
std::shared_future<QImage> startDrawing(const QString& path, QSize size, bool cover) {
    const auto task = std::make_shared<std::packaged_task<QImage()>>([=] { return draw(path, size, cover); });
    std::shared_future<QImage> image = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return image;
}

} // namespace

std::shared_future<QImage> spriteImage(const QString& path, QSize size, bool cover) {
    static QCache<std::pair<QString, std::pair<QSize, bool>>, std::shared_future<QImage>> kept(keptPixels);
    const auto key = std::pair(path, std::pair(size, cover));
    if (const auto* image = kept.object(key)) return *image;

    const qsizetype pixels = qsizetype{size.width()} * size.height();
    // However large the window, the backdrops of one page must not crowd each other out.
    kept.setMaxCost(std::max(kept.maxCost(), 4 * pixels));
    std::shared_future<QImage> image = startDrawing(path, size, cover);
    kept.insert(key, new std::shared_future(image), pixels);
    return image;
}

} // namespace morvane
