// Reads the two tags of the game's texts, <color=...> and <size=...>. Anything else is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    std::string colour; ///< A name or "#RRGGBB"; empty for the label's own colour.
    int size = 0;       ///< In the texts' own units, where 60 is ordinary; 0 for the label's own size.
};

/// Tags may close in any order, and one that is never closed lasts to the end.
std::vector<TextRun> parseRichText(std::string_view rich);

/// The text as the player reads it, without its tags.
std::string plainText(std::string_view rich);

} // namespace morvane
