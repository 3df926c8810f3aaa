// What the client and the server agree on. docs/services.md describes the requests.
#pragma once

#include "platform/services/backend_row.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::wire {

using Json = nlohmann::json;

inline constexpr const char* clientIdHeader = "X-Client-Id";
inline constexpr const char* clientTokenHeader = "X-Client-Token";
inline constexpr const char* sessionHeader = "X-Session-Token";
inline constexpr const char* fileNameHeader = "X-File-Name";

/// The refusal of a session token that the server does not know.
inline constexpr std::string_view notSignedIn = "Not signed in";

inline constexpr std::size_t longestName = 20, shortestPassword = 6, longestPassword = 64;

/// In the order of Query::Test.
inline constexpr std::array<std::string_view, 3> testNames{"equal", "notEqual", "less"};

Json toJson(const FieldValue& value);
/// Nothing for a JSON value that no field can hold.
std::optional<FieldValue> toField(const Json& json);
/// Bytes that are not UTF-8 become the replacement character.
std::string text(const Json& json);

/// Whether a host name stays on this machine, where alone TLS may be left out.
bool isLoopback(std::string_view host);

} // namespace morvane::wire
