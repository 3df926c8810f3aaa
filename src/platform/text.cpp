/*
 * Prints numbers, wraps text in colour tags, counts UTF-16 units and replaces typed angle
 * brackets.
 */
#include "platform/text.h"

namespace morvane {

// Adding zero turns -0 into 0.
std::string numberText(float value) {
    return fmt::format("{:.7G}", f64(value) + 0.0);
}

std::string numberText(double value) {
    return fmt::format("{:.15G}", value + 0.0);
}

std::string coloured(std::string_view text, std::string_view colour) {
    return formatted("<color={0}>{1}</color>", colour, text);
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool continues = (byte & 0xC0) == 0x80;
        // A lead byte from 0xF0 up starts a four-byte sequence, which UTF-16 stores as a surrogate
        // pair: a three-byte Chinese character counts 1 and a four-byte emoji 2.
        if (!continues) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string literal(std::string_view typed) {
    std::string text;
    for (const char character : typed) {
        if (character == '<')
            text += literalAngle;
        else
            text += character;
    }
    return text;
}

} // namespace morvane
