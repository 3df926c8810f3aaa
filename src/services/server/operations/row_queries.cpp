#include "services/server/operations/row_queries.h"

#include "platform/text.h"
#include "services/server/policy/limits.h"
#include "services/server/storage/classes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace morvane::server {
namespace {

struct Ordering {
    std::string_view key;
    bool descending;
};

/// The orders of the boards, as their indexes in the schema hold them. A class whose rows every player reads
/// grows with its players, and its rows may be ordered only by one of these or the start of one, so that
/// SQLite walks an index and stops at the limit instead of sorting every row; or else a query names one
/// player's row.
constexpr auto ageOrder = std::to_array<Ordering>({{"Day", true}});
constexpr auto petOrder =
    std::to_array<Ordering>({{"BBPinZhi", true}, {"BBChengZhang", true}, {"updatedAt", true}});
constexpr auto cloneOrder =
    std::to_array<Ordering>({{"worldBossPersent", true}, {"worldBossKillTime", false}});
constexpr auto sharedBossOrder = std::to_array<Ordering>({{"worldBoss2Dmg", true}});
constexpr std::array<std::span<const Ordering>, 4> indexedOrders{ageOrder, petOrder, cloneOrder,
                                                                 sharedBossOrder};

// In the order of wire::testNames. The "+" keeps SQLite from choosing an index for a filter that nearly every
// row passes, when it should walk the index of the ordering and stop at the limit. A bound on the key that
// the rows are ordered by first is the same index's, and lets SQLite begin the walk at it, past every row
// above it (the age board's players whose age is past belief).
constexpr std::array<std::string_view, 3> testPatterns{" AND {0} IS ?", " AND +{0} IS NOT ?",
                                                       " AND +{0} < ?"};
constexpr std::string_view boundOfTheOrder = " AND {0} < ?";

const Json& terms(const Call& call, const std::string& name) {
    const Json& list = argument(call.arguments, name, Json::value_t::array);
    require(list.size() <= mostTerms, Status::badRequest, "Too many terms in: " + name);
    return list;
}

std::string filterSql(const BackendClass& kind, const Json& filter, std::string_view firstOrder,
                      Database::Values& parameters) {
    const Key& key = kind.readableKey(textArgument(filter, "key"));
    const auto* test = std::ranges::find(wire::testNames, textArgument(filter, "test"));
    require(test != wire::testNames.end(), Status::badRequest, "Unknown test");
    key.check(parameters.emplace_back(fieldArgument(filter, "value")));
    const std::string_view pattern = testPatterns.at(test - wire::testNames.begin());
    const bool bound = pattern == testPatterns.back() && key.name == firstOrder;
    return formatted(fmt::runtime(bound ? boundOfTheOrder : pattern), key.name);
}

bool growsWithItsPlayers(const BackendClass& kind) {
    return kind.readByAll && kind.owners != BackendClass::Owners::none;
}

bool namesOnePlayer(const Json& filters) {
    return std::ranges::any_of(filters, [](const Json& filter) {
        return textArgument(filter, "key") == "userId" && textArgument(filter, "test") == "equal";
    });
}

bool indexServes(const Json& orderings) {
    return std::ranges::any_of(indexedOrders, [&](std::span<const Ordering> order) {
        if (orderings.empty() || orderings.size() > order.size()) return false;
        for (std::size_t i = 0; i < orderings.size(); ++i)
            if (textArgument(orderings[i], "key") != order[i].key ||
                flagArgument(orderings[i], "descending") != order[i].descending)
                return false;
        return true;
    });
}

void requireIndexed(const Call& call, const BackendClass& kind) {
    if (!growsWithItsPlayers(kind) || namesOnePlayer(terms(call, "where"))) return;
    require(indexServes(terms(call, "order")), Status::badRequest,
            formatted("The rows of {0} are ordered only as a board orders them", kind.name));
}

std::string whereSql(const Call& call, const BackendClass& kind, Database::Values& parameters) {
    std::string sql = kind.readByAll ? "TRUE" : "userId = ?";
    if (!kind.readByAll) parameters.emplace_back(call.userId);
    const Json& orderings = terms(call, "order");
    const std::string firstOrder = orderings.empty() ? "" : textArgument(orderings.front(), "key");
    for (const Json& filter : terms(call, "where")) sql += filterSql(kind, filter, firstOrder, parameters);
    return sql;
}

// SQLite counts null as the least of all values, so only an ascending order has to move it to the end.
std::string orderSql(const Call& call, const BackendClass& kind) {
    std::vector<std::string> parts;
    for (const Json& ordering : terms(call, "order")) {
        const std::string_view key = kind.readableKey(textArgument(ordering, "key")).name;
        parts.push_back(flagArgument(ordering, "descending") ? formatted("{0} DESC", key)
                                                             : formatted("{0} IS NULL, {0}", key));
    }
    return parts.empty() ? "rowid" : fmt::format("{}", fmt::join(parts, ", "));
}

Long limitOf(const Call& call) {
    const Long limit = integerArgument(call.arguments, "limit");
    require(limit >= 0 && limit <= mostRows, Status::badRequest, "The limit must be 0 to 1000");
    return limit;
}

// A board's filters are ones that nearly every player passes, so that its query takes some steps for each
// row that it asks for and stops. One whose filter few pass would walk the index over every player, and a
// crowd of them would keep the players' reads waiting: such a query is cut at the steps that a board of its
// rows takes, and refused.
std::optional<long> stepsFor(const Call& call, const BackendClass& kind) {
    if (!growsWithItsPlayers(kind) || namesOnePlayer(terms(call, "where"))) return std::nullopt;
    return stepsForAnyRead + stepsForEachRow * limitOf(call);
}

Json toJson(const std::vector<Database::Values>& rows) {
    Json::array_t list;
    for (const Database::Values& row : rows) {
        Json::array_t values(row.size());
        std::ranges::transform(row, values.begin(), wire::toJson);
        list.emplace_back(std::move(values));
    }
    return list;
}

} // namespace

Json findRows(const Call& call) {
    const BackendClass& kind = BackendClass::named(textArgument(call.arguments, "class"));
    requireIndexed(call, kind);
    std::vector<std::string_view> keys{"objectId", "updatedAt"};
    for (const Key& key : kind.keys) keys.push_back(key.name);

    Database::Values parameters;
    const std::string where = whereSql(call, kind, parameters);
    parameters.emplace_back(limitOf(call));
    const std::string sql = fmt::format("SELECT {} FROM {} WHERE {} ORDER BY {} LIMIT ?",
                                        fmt::join(keys, ", "), kind.name, where, orderSql(call, kind));
    return {{"keys", keys}, {"rows", toJson(call.database.run(sql, parameters, stepsFor(call, kind)))}};
}

} // namespace morvane::server
