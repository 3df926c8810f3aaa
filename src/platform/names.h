// Players' names: which names the game takes, and how a name shows among the text around it. The rename
// panel and the service judge a name by the same rule, and every place that shows a name, the player's own
// or another's, shows it the same way, whatever a save or the service holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// The most UTF-16 units that a name holds, and so what every place that shows a name is laid out for.
inline constexpr std::size_t longestName = 5;

/// A name of 1 to 5 units that shows something, holds nothing that steers the text beside it (a control, a
/// line break, a change of direction), and no mark without a character to stand on.
bool fitName(std::string_view name);

/// A name ready for rich text: isolated from the text around it, so that its direction cannot turn that
/// text around; without what would steer or cut the line; a mark that stands on nothing shown on a dotted
/// circle; cut to `room` UTF-16 units, an ellipsis among them, where it is longer; and shown literally.
std::string shownName(std::string_view name, std::size_t room = longestName);

/// A line that the game made from names and saved, read back from a save: the same characters are dropped
/// as from a name, except the isolates that shownName() puts around one, which are kept in pairs, and a mark
/// that stands on nothing is shown on a dotted circle.
std::string shownLine(std::string_view line);

/// A line that the game made of names and text of its own, as a save keeps it: each name that shownName()
/// isolated, and the texts between them, in order. A name's text is what lay between its isolates.
struct LinePart {
    std::string text;
    bool name;
};
std::vector<LinePart> lineParts(std::string_view line);

} // namespace morvane
