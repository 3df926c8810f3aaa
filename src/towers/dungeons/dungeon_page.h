// The page on which the four dungeons are listed, each with what it pays and whether it can be entered.
#pragma once

#include "platform/bindings.h"
#include "platform/date_time.h"

namespace morvane {

class DungeonPage {
public:
    void expose(Exposer& ui);
    /// Changes nothing in the record: on a new day it shows the entries that the next reset will give back.
    void draw(DateTime today);

    Node fuBenGo; ///< The page itself.

private:
    List entries_;
};

} // namespace morvane
