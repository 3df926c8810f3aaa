// The game's texts: filling in {0}, measuring, and keeping what a player typed out of the markup.
#pragma once

#include "platform/masked.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

namespace morvane {

/// Up to 7 significant digits for a float and 15 for a double, without trailing zeros.
std::string numberText(float value);
std::string numberText(double value);

namespace printing {

template <class T>
const T& shown(const T& value) {
    return value;
}
inline std::string shown(float value) {
    return numberText(value);
}
inline std::string shown(double value) {
    return numberText(value);
}
inline std::string shown(const MaskedString& text) {
    return text.get();
}
template <class T>
auto shown(const Masked<T>& value) {
    return shown(value.get());
}

template <class T>
using Shown = decltype(shown(std::declval<const T&>()));

} // namespace printing

/// Fills in a pattern. Masked values show their plain value and floats print as numberText() does. A
/// literal pattern is checked when it is compiled; one from a table is passed as fmt::runtime(pattern).
template <class... Args>
std::string formatted(fmt::format_string<printing::Shown<Args>...> pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(printing::shown(args)...));
}

/// A text in a colour, which is a name or "#RRGGBB".
std::string coloured(std::string_view text, std::string_view colour);

/// The length of a UTF-8 text in UTF-16 units, which is how the game counts.
std::size_t utf16Length(std::string_view text);

/// Stands for a "<" that opens no tag. It is a Unicode noncharacter, so no real text holds it.
inline constexpr std::string_view literalAngle = "\uFDD0";

/// Makes a text that a player typed safe to put into rich text: it will show as it was typed.
std::string literal(std::string_view typed);

} // namespace morvane
