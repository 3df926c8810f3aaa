// An object of the cloud backend: a row of a named class, with keyed fields.
#pragma once

#include "platform/numbers.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace morvane {

/// Null, an exact integer, a 32-bit float or a text.
using FieldValue = std::variant<std::monostate, Long, float, std::string>;

struct BackendRow {
    std::string className;
    /// Empty for a row that is yet to be made. To change an existing row, name it here and set only the keys
    /// that change.
    std::string objectId;
    std::map<std::string, FieldValue, std::less<>> fields;

    void set(std::string key, FieldValue value) { fields[std::move(key)] = std::move(value); }

    /// False for a key that is missing or null.
    bool has(std::string_view key) const;
    /// The value's default text form; "" for a key that is missing or null.
    std::string text(std::string_view key) const;
    /// An integer or a numeric text. Anything else, or a number out of range, throws a ServiceError.
    Long integer(std::string_view key) const;
    int integer32(std::string_view key) const;
};

} // namespace morvane
