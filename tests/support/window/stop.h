// One stop of a walk through the real window: a caption to tap, a handler with its number, or "Esc".
#pragma once

#include "support/window/play_driver.h"

#include <optional>
#include <string_view>

namespace morvane {

/// A caption, or a handler with its number; "Esc" for the key. A walk may give other words a meaning of its
/// own before it hands a stop to `take`.
struct Stop {
    Stop(const char* captionOrHandler, std::optional<int> number = {})
        : name(captionOrHandler), argument(number) {}

    std::string_view name;
    std::optional<int> argument;
};

/// Presses Esc, taps the control with the caption, or taps the control that runs the handler.
inline void take(PlayDriver& game, const Stop& stop) {
    if (stop.name == "Esc")
        game.pressEscape();
    else if (stop.name.find('.') == std::string_view::npos)
        game.tapLabel(stop.name);
    else
        game.tap(stop.name, stop.argument);
}

} // namespace morvane
