// The short messages that float above every screen. Each lives its own time, also while the game is frozen.
#pragma once

#include "platform/widgets.h"

#include <string>
#include <vector>

namespace morvane {

class FloatingMessages {
public:
    /// A message with a sprite is an amount of income, which the screen shows quietly and out of the way.
    void post(std::string text, float seconds, std::string sprite = {});
    void age(float seconds);
    /// Until the first of them goes, in steps' seconds; infinity when there is none.
    double secondsUntilOneGoes() const;

    /// The messages on screen, oldest first, as the rows' titles and sprites.
    List& list() { return list_; }

private:
    struct Message {
        Row row;
        float secondsLeft;
    };

    void redraw();

    std::vector<Message> messages_;
    List list_;
};

} // namespace morvane
