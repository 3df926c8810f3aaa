/*
 * Converts field values to JSON and back, and decides which JSON values a field may take.
 */
#include "services/wire.h"

#include <cmath>
#include <limits>

namespace morvane::wire {

Json toJson(const FieldValue& value) {
    return std::visit(
        []<class Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::monostate>)
                return Json();
            else
                return Json(held);
        },
        value);
}

std::optional<FieldValue> toField(const Json& json) {
    if (json.is_null()) return FieldValue();
    if (json.is_string()) return json.get<std::string>();
    // Comes before the integer case, which takes unsigned numbers too: 9223372036854775808 would
    // turn negative as a Long.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<Long>::max()) return {};
    if (json.is_number_integer()) return json.get<Long>();
    // 1e39 is beyond a float and NaN fails the comparison, so both give nothing.
    if (json.is_number_float() && std::abs(json.get<double>()) <= f64(std::numeric_limits<float>::max()))
        return json.get<float>();
    return {};
}

std::string text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only these exact spellings count: "::1" and "LOCALHOST" do not.
bool isLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost";
}

} // namespace morvane::wire
