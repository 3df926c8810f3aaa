/*
 * Reads a row's fields through their text form, so a number stored as an integer and one stored as
 * text take the same path.
 */
#include "platform/services/backend_row.h"

#include "platform/services/service_error.h"
#include "platform/text.h"

#include <charconv>

namespace morvane {
namespace {

struct AsText {
    // Null reads like a missing key, and as an empty text it makes the integer readers throw.
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(Long value) const { return std::to_string(value); }
    std::string operator()(float value) const { return numberText(value); }
    std::string operator()(const std::string& value) const { return value; }
};

template <class Integer>
Integer parsed(const std::string& text, std::string_view key) {
    Integer value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be the number: "12a" stops early, and "+5" or a leading space does not
    // parse at all.
    if (error == std::errc() && end == last) return value;
    throw ServiceError(ServiceError::badAnswer, formatted("The backend's {0} is no usable integer", key));
}

} // namespace

bool BackendRow::has(std::string_view key) const {
    const auto field = fields.find(key);
    return field != fields.end() && !std::holds_alternative<std::monostate>(field->second);
}

std::string BackendRow::text(std::string_view key) const {
    const auto field = fields.find(key);
    return field == fields.end() ? std::string() : std::visit(AsText(), field->second);
}

Long BackendRow::integer(std::string_view key) const {
    return parsed<Long>(text(key), key);
}

int BackendRow::integer32(std::string_view key) const {
    // Parsed as an int rather than narrowed from integer(), so 3000000000 throws here instead of
    // wrapping.
    return parsed<int>(text(key), key);
}

} // namespace morvane
