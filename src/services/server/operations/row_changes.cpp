/*
 * Makes, changes and removes rows for the signed-in player, and lowers the shared boss's health.
 * Class and key names are looked up in BackendClass and the SQL is built from what is found there,
 * while the values sent are bound as parameters. saveRow() goes through makeRow(),
 * requireRightToChange() and writeFields() in one transaction. decrementRow() checks no owner and
 * is confined to one key instead.
 */
#include "services/server/operations/row_changes.h"

#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/stored_files.h"
#include "services/server/storage/bans.h"
#include "services/server/storage/classes.h"

#include <algorithm>

namespace morvane::server {
namespace {

using Owners = BackendClass::Owners;

constexpr Long lowestBossHealth = -1000;
/// Of a class whose rows a player makes freely. The game keeps one row for each stored copy of the cloud
/// save, so the players' files bound it: no more rows than files, or the disk fills with rows instead.
constexpr Long rowsPerPlayer = filesPerPlayer;

std::optional<std::string> ownerOf(const Call& call, const BackendClass& kind, const std::string& objectId) {
    const auto row =
        call.database.firstRow(formatted("SELECT userId FROM {0} WHERE objectId = ?", kind.name), {objectId});
    return row ? std::optional(textOf(row->at(0))) : std::nullopt;
}

// Two first uploads of one player can cross; the second then lands on the row that the first has made.
std::string makeRow(const Call& call, const BackendClass& kind) {
    const auto existing = call.database.firstRow(
        formatted("SELECT objectId FROM {0} WHERE userId = ?", kind.name), {call.userId});
    // Only a oneRow class gives back the row that exists; for the others a further row is made.
    if (existing && kind.owners == Owners::oneRow) return textOf(existing->at(0));
    const auto held =
        call.database.run(formatted("SELECT count(*) FROM {0} WHERE userId = ?", kind.name), {call.userId});
    // Counted before the insert: a player one below the limit still gets a row, and one at the
    // limit is refused.
    require(integerOf(held.at(0).at(0)) < rowsPerPlayer, Status::tooManyTries,
            "The player holds too many rows");
    std::string objectId = secrets::newObjectId();
    call.database.run(formatted("INSERT INTO {0} (objectId, userId) VALUES (?, ?)", kind.name),
                      {objectId, call.userId});
    return objectId;
}

void requireRightToChange(const Call& call, const BackendClass& kind, const std::string& objectId) {
    const std::optional<std::string> owner = ownerOf(call, kind, objectId);
    require(owner.has_value(), Status::notFound, "No such row");
    require(owner == call.userId, Status::forbidden, "The row is another player's");
    // Looks at the stored row before any field is written, so that a player cannot lift a negative
    // Lv by saving over it.
    const bool sanctioned =
        kind.name == "UPData" &&
        (isBanned(call.database, call.userId) ||
         call.database.firstRow("SELECT 1 FROM UPData WHERE objectId = ? AND Lv < 0", {objectId}));
    require(!sanctioned, Status::forbidden, "The row is sanctioned");
}

void writeFields(const Call& call, const BackendClass& kind, const std::string& objectId) {
    const Json& fields = argument(call.arguments, "fields", Json::value_t::object);
    // Starting with updatedAt keeps the SET list valid when no fields are sent. Values are
    // appended in the order of the placeholders: for a single key K the list is "updatedAt = ?, K
    // = ?", and the values are the stamp, K's value and the objectId.
    std::string assignments = "updatedAt = ?";
    Database::Values values{call.stamp};
    for (const auto& field : fields.items()) {
        const Key& key = kind.writableKey(field.key());
        key.checkStored(values.emplace_back(fieldArgument(fields, field.key())));
        // The userId may be sent, but only as the caller's own, so a row cannot be handed to
        // another player.
        require(key.name != "userId" || field.value() == call.userId, Status::forbidden,
                "The userId is not the caller's");
        assignments += formatted(", {0} = ?", key.name);
    }
    values.emplace_back(objectId);
    call.database.run(formatted("UPDATE {0} SET {1} WHERE objectId = ?", kind.name, assignments), values);
}

} // namespace

Json saveRow(const Call& call) {
    const BackendClass& kind = BackendClass::named(textArgument(call.arguments, "class"));
    require(kind.owners != Owners::none, Status::forbidden, "Only the operator writes this class");
    std::string objectId = textArgument(call.arguments, "objectId");
    call.database.transaction([&] {
        // An empty objectId asks for a new row. That row passes through the same check of rights,
        // so a banned player cannot fill a new UPData row either.
        if (objectId.empty()) objectId = makeRow(call, kind);
        requireRightToChange(call, kind, objectId);
        writeFields(call, kind, objectId);
        if (kind.name == "Ban") markBannedRecord(call.database, call.userId);
        // Comes after the write, so a refusal here relies on the transaction to undo it.
        requireRoom(call, call.userId);
    });
    return {{"objectId", objectId}};
}

Json removeRow(const Call& call) {
    const BackendClass& kind = BackendClass::named(textArgument(call.arguments, "class"));
    require(kind.owners == Owners::anyRows, Status::forbidden,
            "Only the operator removes rows of this class");
    const std::string objectId = textArgument(call.arguments, "objectId");
    // A missing row counts as the caller's own: nothing is deleted and the answer is the same, so
    // a removal can be repeated.
    require(ownerOf(call, kind, objectId).value_or(call.userId) == call.userId, Status::forbidden,
            "The row is another player's");
    call.database.run(formatted("DELETE FROM {0} WHERE objectId = ? AND userId = ?", kind.name),
                      {objectId, call.userId});
    return Json::object();
}

Json decrementRow(const Call& call) {
    const BackendClass& kind = BackendClass::named(textArgument(call.arguments, "class"));
    const Key& key = kind.writableKey(textArgument(call.arguments, "key"));
    const Long amount = integerArgument(call.arguments, "amount");
    require(kind.name == "WorldBoss" && key.name == "HP" && amount >= 0, Status::forbidden,
            "Only the shared boss's health can be changed, and only downward");
    // The caller's floor holds only down to the lowest health: -5000 becomes -1000.
    const Long floor = std::max(integerArgument(call.arguments, "floor"), lowestBossHealth);
    // max keeps the result from passing the floor, and min keeps a health already below the floor
    // from rising. HP 500, amount 200 and floor 400 give 400; HP 300 with the same amount and
    // floor stays 300. RETURNING gives the health after the change.
    const auto row = call.database.firstRow(
        "UPDATE WorldBoss SET HP = min(HP, max(HP - ?, ?)), updatedAt = ? WHERE objectId = ? RETURNING HP",
        {amount, floor, call.stamp, textArgument(call.arguments, "objectId")});
    require(row.has_value(), Status::notFound, "No such row");
    return {{"left", wire::toJson(row->at(0))}};
}

} // namespace morvane::server
