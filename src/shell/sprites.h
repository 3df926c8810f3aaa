// The sprites of the game, found by resource path ("装备/陨铁剑") among the compiled-in SVG files.
#pragma once

#include <QImage>

#include <future>

namespace morvane {

inline QString spriteFile(const QString& path) {
    return ":/sprites/" + path + ".svg";
}

/// The sprite in the middle of a picture of `size`. It keeps its proportions, and either fits in the picture
/// or covers it. It is drawn on another thread, so that those of one page are drawn side by side, and the
/// pictures last asked for are kept, up to a few megabytes. Call it on the main thread only.
std::shared_future<QImage> spriteImage(const QString& path, QSize size, bool cover = false);

} // namespace morvane
