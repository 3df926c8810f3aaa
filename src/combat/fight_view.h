// What a fight mode puts on the fight screen, beside the two sides and the log.
#pragma once

#include "platform/widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace morvane {

struct FightView {
    std::string title;
    std::string backdrop; ///< A resource path.
    std::string progress; ///< None when empty.
    std::string summary;
    bool crimson = false;
    /// Badges on the opponent's side: a title each, and red when marked.
    std::vector<Row> markers;
};

/// A leave button.
struct FightExit {
    std::string caption;
    std::string consequence; ///< A few words under the caption, or none.
    std::function<void()> leave;
    /// Otherwise the screen stays up with its log.
    bool closesScreen = false;
    bool givesUpProgress = false; ///< The button then looks dangerous.
};

} // namespace morvane
