// The sprites of the game, found by resource path ("装备/陨铁剑") among the compiled-in SVG files.
#pragma once

#include <QImage>

namespace morvane {

inline QString spriteFile(const QString& path) {
    return ":/sprites/" + path + ".svg";
}

/// The sprite in the middle of a picture of `size`. It keeps its proportions, and either fits in the picture or
/// covers it. The pictures last asked for are kept, up to a few megabytes. For the main thread only.
QImage spriteImage(const QString& path, QSize size, bool cover = false);

} // namespace morvane
