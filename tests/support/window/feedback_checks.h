// Looking at what the game says in passing, as a player would: the floating messages and the gain of a
// cultivation tick. Each check gives its faults as sentences, empty when there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QQuickWindow;

namespace morvane {

/// A floating message that lies over the title, a control or a text of the sheet in front.
std::vector<std::string> messagesOverTheSheet(QQuickWindow& window);
/// The same for a full screen in front, such as a fight, whose log is left out: a message may hide its lines.
std::vector<std::string> messagesOverTheFullScreen(QQuickWindow& window);
/// Floating messages that a player sees at once: any more than the newest is a pile.
std::vector<std::string> messagesPiledUp(QQuickWindow& window);
/// The caption of the lock on the control with this label, such as "21级"; "" when it bears none.
std::string lockOn(QQuickWindow& window, std::string_view label);
/// The cultivation panel's gain chip seen while a full-screen layer, such as a fight, is in front.
std::vector<std::string> cultivationChipOnAFullScreen(QQuickWindow& window);

} // namespace morvane
