// Reads the JSON of a request. Whatever is missing or of the wrong type is refused by name.
#pragma once

#include "services/wire.h"

namespace morvane::server {

using wire::Json;

Json parseArguments(const std::string& body);

const Json& argument(const Json& arguments, const std::string& name, Json::value_t type);
std::string textArgument(const Json& arguments, const std::string& name);
bool flagArgument(const Json& arguments, const std::string& name);
Long integerArgument(const Json& arguments, const std::string& name);
FieldValue fieldArgument(const Json& arguments, const std::string& name);

} // namespace morvane::server
