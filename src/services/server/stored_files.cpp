/*
 * Keeps players' files as rows of one table, each under a fresh object id. A store passes the
 * player's quota, then the address's allowance, then the service's budget, before its row is
 * written. Reading and deleting match the caller's userId as well as the id.
 */
#include "services/server/stored_files.h"

#include "services/secrets.h"
#include "services/server/allowances.h"

#include <string>
#include <utility>
#include <variant>

namespace morvane::server {

Json storeFile(const Call& call, const std::string& name, const std::string& bytes) {
    const std::string objectId = secrets::newObjectId();
    const auto size = static_cast<Long>(bytes.size());
    call.database.transaction([&] {
        // sum() over no rows is NULL, so coalesce() lets a player's first store count from 0.
        const auto held = call.database.run(
            "SELECT count(*), coalesce(sum(length(bytes)), 0) FROM files WHERE userId = ?", {call.userId});
        // The count must still be below filesPerPlayer, but the bytes may come to exactly
        // bytesPerPlayer.
        require(integerOf(held.at(0).at(0)) < filesPerPlayer &&
                    integerOf(held.at(0).at(1)) + size <= bytesPerPlayer,
                Status::tooManyTries, "The player holds too many files");
        spendAllowance(call, bytesStoredPerAddress, size);
        if (call.storage) call.storage->requireRoom(call.database, size);
        call.database.run("INSERT INTO files VALUES (?, ?, ?, CAST(? AS BLOB))",
                          {objectId, call.userId, name, bytes});
    });
    // Outside the transaction, so that a refusal thrown in it leaves the budget marked as full.
    if (call.storage) call.storage->stored();
    return {{"objectId", objectId}, {"url", "/files/" + objectId}};
}

std::string readFile(const Call& call, const std::string& objectId) {
    // Another player's file is answered like a missing one.
    auto row = call.database.firstRow("SELECT bytes FROM files WHERE objectId = ? AND userId = ?",
                                      {objectId, call.userId});
    require(row.has_value(), Status::notFound, "No such file");
    // Moved out, not copied: a file may have 4 MB, and each fetch would otherwise hold it twice.
    return std::get<std::string>(std::move(row->at(0)));
}

Json removeFile(const Call& call) {
    const Database::Values file{textArgument(call.arguments, "objectId"), call.userId};
    require(!call.database.firstRow("SELECT 1 FROM files WHERE objectId = ? AND userId != ?", file),
            Status::forbidden, "The file is another player's");
    // An id without a row passes the check above and deletes nothing, so removing a file twice
    // succeeds.
    call.database.run("DELETE FROM files WHERE objectId = ? AND userId = ?", file);
    return Json::object();
}

} // namespace morvane::server
