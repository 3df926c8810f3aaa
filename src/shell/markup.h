// Turns the game's rich text into the markup that Qt's labels read.
#pragma once

#include <QColor>
#include <QString>

#include <string_view>

namespace morvane {

/// Only <color> and <size> become markup; every other character shows as it stands.
QString toMarkup(std::string_view rich);

/// The colour itself, or a lighter one of the same hue if it could not be read on the dark theme.
QColor readable(const QColor& color);

} // namespace morvane
