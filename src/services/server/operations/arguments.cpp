/*
 * Turns the body of a request into a JSON object and hands out its members by type, throwing a
 * refusal at the first that does not fit. The getters all end in argument() or fieldArgument(),
 * and expect() puts the member's name into the refusal.
 */
#include "services/server/operations/arguments.h"

#include "services/server/policy/limits.h"
#include "services/server/policy/refusal.h"

namespace morvane::server {
namespace {

void expect(bool holds, const std::string& name) {
    require(holds, Status::badRequest, "Missing or of the wrong type: " + name);
}

} // namespace

Json parseArguments(const std::string& body) {
    require(body.size() <= largestJson, Status::tooLarge, "The body is too large");
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the next check.
    Json arguments = Json::parse(body, nullptr, false);
    require(arguments.is_object(), Status::badRequest, "The body is no JSON object");
    return arguments;
}

const Json& argument(const Json& arguments, const std::string& name, Json::value_t type) {
    expect(arguments.contains(name) && arguments.at(name).type() == type, name);
    // The reference points into arguments, which must outlive it.
    return arguments.at(name);
}

std::string textArgument(const Json& arguments, const std::string& name) {
    return argument(arguments, name, Json::value_t::string);
}

bool flagArgument(const Json& arguments, const std::string& name) {
    return argument(arguments, name, Json::value_t::boolean);
}

Long integerArgument(const Json& arguments, const std::string& name) {
    // A parsed 5 and a parsed -5 have different JSON types, so argument() with one exact type
    // would not take all integers.
    const FieldValue value = fieldArgument(arguments, name);
    expect(std::holds_alternative<Long>(value), name);
    return std::get<Long>(value);
}

FieldValue fieldArgument(const Json& arguments, const std::string& name) {
    expect(arguments.contains(name), name);
    const std::optional<FieldValue> value = wire::toField(arguments.at(name));
    expect(value.has_value(), name);
    return *value;
}

} // namespace morvane::server
