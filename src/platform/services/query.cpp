/*
 * Builds a query step by step: filters and orderings pile up in call order, even for a repeated
 * key, while a later limit replaces the earlier one.
 */
#include "platform/services/query.h"

namespace morvane {

Query& Query::whereEqual(std::string key, FieldValue value) {
    filters.push_back({std::move(key), Test::equal, std::move(value)});
    // The chain hands back the same object, so a query begun as a temporary must be copied out
    // before the statement ends.
    return *this;
}

Query& Query::whereNotEqual(std::string key, FieldValue value) {
    filters.push_back({std::move(key), Test::notEqual, std::move(value)});
    return *this;
}

Query& Query::whereLess(std::string key, FieldValue value) {
    filters.push_back({std::move(key), Test::less, std::move(value)});
    return *this;
}

Query& Query::descending(std::string key) {
    orderings.push_back({std::move(key), true});
    return *this;
}

Query& Query::ascending(std::string key) {
    orderings.push_back({std::move(key), false});
    return *this;
}

Query& Query::limit(int rows) {
    maxRows = rows;
    return *this;
}

} // namespace morvane
