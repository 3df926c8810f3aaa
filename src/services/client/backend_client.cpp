/*
 * Turns each backend operation into a JSON request, or raw bytes for a file upload, and its answer
 * back into the types of the interface. The link's call() yields a Task for the JSON answer, a
 * small coroutine here picks out the result, and link_.begin() starts the pair and returns the
 * Future.
 */
#include "services/client/backend_client.h"

#include "services/client/server_link.h"

namespace morvane {
namespace {

using wire::Json;

// A filter's test travels by name, looked up by its enum value, so wire::testNames has to keep the
// order of the enum; a value past its end throws.
Json toJson(const Query& query) {
    Json where = Json::array(), order = Json::array();
    for (const Query::Filter& filter : query.filters)
        where.push_back({{"key", filter.key},
                         {"test", wire::testNames.at(static_cast<std::size_t>(filter.test))},
                         {"value", wire::toJson(filter.value)}});
    for (const Query::Ordering& ordering : query.orderings)
        order.push_back({{"key", ordering.key}, {"descending", ordering.descending}});
    return {{"class", query.className}, {"where", where}, {"order", order}, {"limit", query.maxRows}};
}

// Values match keys by position, and a null leaves its field out. Keys objectId and score with the
// values "a1" and null give a row whose only field is objectId. A value that cannot be converted
// becomes an empty FieldValue.
BackendRow toRow(const std::string& className, const std::vector<std::string>& keys, const Json& values) {
    BackendRow row{className};
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!values.at(i).is_null())
            row.fields.emplace(keys[i], wire::toField(values[i]).value_or(FieldValue()));
    row.objectId = row.text("objectId");
    return row;
}

// Both parameters are values, so they live in the coroutine while it waits for the answer.
Task<BackendRows> rowsOf(std::string className, Task<Json> call) {
    const Json answer = co_await call;
    const auto keys = answer.at("keys").get<std::vector<std::string>>();
    BackendRows rows;
    // Goes through the array by reference, without copying it, and throws if "rows" is something
    // else.
    for (const Json& values : answer.at("rows").get_ref<const Json::array_t&>())
        rows.push_back(toRow(className, keys, values));
    co_return rows;
}

template <class Value>
Task<Value> memberOf(Task<Json> call, const char* name) {
    const Json answer = co_await call;
    co_return answer.at(name).get<Value>();
}

Task<StoredFile> fileOf(Task<Json> call) {
    const Json answer = co_await call;
    StoredFile file{answer.at("objectId"), answer.at("url")};
    co_return file;
}

// Drops the answer but still awaits it, so that a refusal reaches the caller's Future.
Task<> endOf(Task<Json> call) {
    co_await call;
}

} // namespace

void BackendClient::configure(const ClientIdentity& identity) {
    link_.configure(identity);
}

Future<BackendRows> BackendClient::find(const Query& query) {
    return link_.begin(rowsOf(query.className, link_.call("/api/rows/find", toJson(query))));
}

Future<std::string> BackendClient::save(const BackendRow& row) {
    // The fields start as an empty object, so a row without any sends {} for them.
    Json arguments{{"class", row.className}, {"objectId", row.objectId}, {"fields", Json::object()}};
    for (const auto& [key, value] : row.fields) arguments["fields"][key] = wire::toJson(value);
    return link_.begin(memberOf<std::string>(link_.call("/api/rows/save", arguments), "objectId"));
}

Future<> BackendClient::remove(const std::string& className, const std::string& objectId) {
    return link_.begin(endOf(link_.call("/api/rows/remove", {{"class", className}, {"objectId", objectId}})));
}

// Sends the amount and the floor instead of a finished number, so the subtraction is left to the
// server, whose "left" is the result.
Future<Long> BackendClient::decrement(const BackendRow& row, const std::string& key, Long amount,
                                      Long floor) {
    const Json arguments{{"class", row.className},
                         {"objectId", row.objectId},
                         {"key", key},
                         {"amount", amount},
                         {"floor", floor}};
    return link_.begin(memberOf<Long>(link_.call("/api/rows/decrement", arguments), "left"));
}

Future<StoredFile> BackendClient::storeFile(const std::string& name, std::string bytes) {
    HttpRequest request = link_.requestTo("/api/files/store");
    request.headers["Content-Type"] = "application/octet-stream";
    // The body holds nothing but the file's bytes, so the name has to go in a header.
    request.headers[wire::fileNameHeader] = name;
    request.body = std::move(bytes);
    return link_.begin(fileOf(link_.call(std::move(request))));
}

Future<> BackendClient::removeFile(const std::string& objectId) {
    return link_.begin(endOf(link_.call("/api/files/remove", {{"objectId", objectId}})));
}

} // namespace morvane
