/*
 * Turns a JSON query into a single SELECT and returns the rows found. The class and its keys are
 * looked up in BackendClass, and their names from there go into the SQL text, while the caller's
 * values are bound as parameters. Those parameters must be appended in the order of the question
 * marks: the user's id if there is one, the filters' values, then the limit.
 */
#include "services/server/row_queries.h"

#include "platform/text.h"
#include "services/server/classes.h"

#include <fmt/format.h>

#include <algorithm>

namespace morvane::server {
namespace {

constexpr Long mostRows = 1000;
// Counted separately for "where" and "order", so a query may have eight of each.
constexpr std::size_t mostTerms = 8;

// In the order of wire::testNames. The "+" keeps SQLite from choosing an index for a filter that nearly every
// row passes, when it should walk the index of the ordering and stop at the limit.
constexpr std::array<std::string_view, 3> testPatterns{" AND {0} IS ?", " AND +{0} IS NOT ?",
                                                       " AND +{0} < ?"};

const Json& terms(const Call& call, const std::string& name) {
    const Json& list = argument(call.arguments, name, Json::value_t::array);
    require(list.size() <= mostTerms, Status::badRequest, "Too many terms in: " + name);
    return list;
}

std::string filterSql(const BackendClass& kind, const Json& filter, Database::Values& parameters) {
    const Key& key = kind.readableKey(textArgument(filter, "key"));
    const auto* test = std::ranges::find(wire::testNames, textArgument(filter, "test"));
    require(test != wire::testNames.end(), Status::badRequest, "Unknown test");
    key.check(parameters.emplace_back(fieldArgument(filter, "value")));
    // The test's place in wire::testNames picks the pattern, so both lists must keep the same
    // order: the third test on a key "score" gives " AND +score < ?". IS and IS NOT, unlike = and
    // <>, also give a plain yes or no when a side is null.
    return formatted(fmt::runtime(testPatterns.at(test - wire::testNames.begin())), key.name);
}

std::string whereSql(const Call& call, const BackendClass& kind, Database::Values& parameters) {
    // TRUE gives the filters' leading AND something to follow. Otherwise the user's id comes
    // first, and filters can only narrow the user's own rows.
    std::string sql = kind.readByAll ? "TRUE" : "userId = ?";
    if (!kind.readByAll) parameters.emplace_back(call.userId);
    for (const Json& filter : terms(call, "where")) sql += filterSql(kind, filter, parameters);
    return sql;
}

// SQLite counts null as the least of all values, so only an ascending order has to move it to the end.
std::string orderSql(const Call& call, const BackendClass& kind) {
    std::vector<std::string> parts;
    for (const Json& ordering : terms(call, "order")) {
        const std::string_view key = kind.readableKey(textArgument(ordering, "key")).name;
        // IS NULL is 0 for a value and 1 for null, so sorting by it first puts the nulls last.
        parts.push_back(flagArgument(ordering, "descending") ? formatted("{0} DESC", key)
                                                             : formatted("{0} IS NULL, {0}", key));
    }
    return parts.empty() ? "rowid" : fmt::format("{}", fmt::join(parts, ", "));
}

Long limitOf(const Call& call) {
    const Long limit = integerArgument(call.arguments, "limit");
    // SQLite takes a negative LIMIT as no limit at all, so it has to be refused; 0 is allowed and
    // finds no rows.
    require(limit >= 0 && limit <= mostRows, Status::badRequest, "The limit must be 0 to 1000");
    return limit;
}

Json toJson(const std::vector<Database::Values>& rows) {
    Json::array_t list;
    for (const Database::Values& row : rows) {
        // Sized beforehand, because transform writes over elements that exist and adds none.
        Json::array_t values(row.size());
        std::ranges::transform(row, values.begin(), wire::toJson);
        list.emplace_back(std::move(values));
    }
    return list;
}

} // namespace

Json findRows(const Call& call) {
    const BackendClass& kind = BackendClass::named(textArgument(call.arguments, "class"));
    std::vector<std::string_view> keys{"objectId", "updatedAt"};
    for (const Key& key : kind.keys) keys.push_back(key.name);

    Database::Values parameters;
    const std::string where = whereSql(call, kind, parameters);
    // Appended only after whereSql has added its values, since the LIMIT mark is the last in the
    // statement; orderSql adds no parameters.
    parameters.emplace_back(limitOf(call));
    const std::string sql = fmt::format("SELECT {} FROM {} WHERE {} ORDER BY {} LIMIT ?",
                                        fmt::join(keys, ", "), kind.name, where, orderSql(call, kind));
    return {{"keys", keys}, {"rows", toJson(call.database.run(sql, parameters))}};
}

} // namespace morvane::server
