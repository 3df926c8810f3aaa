// The short messages that float above every screen. Each lives its own time, also while the game is frozen.
#pragma once

#include "platform/widgets.h"

#include <string>
#include <vector>

namespace morvane {

class FloatingMessages {
public:
    void post(std::string text, float seconds);
    void age(float seconds);

    /// The messages on screen, oldest first, as the rows' titles.
    List& list() { return list_; }

private:
    struct Message {
        std::string text;
        float secondsLeft;
    };

    void redraw();

    std::vector<Message> messages_;
    List list_;
};

} // namespace morvane
