#include "services/server/operations/stored_files.h"

#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/allowances.h"
#include "services/server/storage/classes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

namespace morvane::server {
namespace {

/// The ids of the files that the rows of player ?1 name.
const std::string& namedFiles() {
    static const std::string statement = [] {
        std::string named;
        for (const BackendClass& kind : backendClasses())
            for (const Key& key : kind.keys)
                if (key.namesFile)
                    named += formatted("{0}SELECT {1} FROM {2} WHERE userId = ?1 AND {1} IS NOT NULL",
                                       named.empty() ? "" : " UNION ", key.name, kind.name);
        return named;
    }();
    return statement;
}

// A file that no row names is left by an upload that broke off between its file and its row, by a kill or a
// lost connection, and nothing will ever name or remove it: once no upload can still be about to name it, it
// goes. Until then it counts, and a player whom it keeps from storing is told when to come back.
void gatherUnnamedFiles(const Call& call) {
    call.database.run(
        formatted("DELETE FROM files WHERE userId = ?1 AND storedAt < ?2 AND objectId NOT IN ({0})",
                  namedFiles()),
        {call.userId, call.unixSeconds - unnamedFileKeptSeconds});
}

int secondsUntilAnUnnamedFileGoes(const Call& call) {
    const auto row = call.database.firstRow(
        formatted("SELECT min(storedAt) FROM files WHERE userId = ?1 AND objectId NOT IN ({0})",
                  namedFiles()),
        {call.userId});
    if (!row || !std::holds_alternative<Long>(row->at(0))) return 0;
    return static_cast<int>(
        std::max<Long>(integerOf(row->at(0)) + unnamedFileKeptSeconds - call.unixSeconds, 0) + 1);
}

} // namespace

Json storeFile(const Call& call, const std::string& name, const std::string& bytes) {
    const std::string objectId = secrets::newObjectId();
    const auto size = static_cast<Long>(bytes.size());
    call.database.transaction([&] {
        gatherUnnamedFiles(call);
        const auto held = call.database.run(
            "SELECT count(*), coalesce(sum(length(bytes)), 0) FROM files WHERE userId = ?", {call.userId});
        if (integerOf(held.at(0).at(0)) >= filesPerPlayer ||
            integerOf(held.at(0).at(1)) + size > bytesPerPlayer)
            throw Refusal(Status::tooManyTries, "The player holds too many files",
                          secondsUntilAnUnnamedFileGoes(call));
        spendAllowance(call, bytesStoredPerAddress, size);
        requireRoom(call, call.userId, size);
        call.database.run("INSERT INTO files (objectId, userId, name, bytes, storedAt)"
                          " VALUES (?, ?, ?, CAST(? AS BLOB), ?)",
                          {objectId, call.userId, name, bytes, call.unixSeconds});
    });
    if (call.storage) call.storage->stored();
    return {{"objectId", objectId}, {"url", "/files/" + objectId}};
}

// A file may have 4 MB, and a caller who takes it slowly would hold all of it: it is read as it is sent.
StoredFile findFile(const Call& call, const std::string& objectId) {
    const auto row = call.database.firstRow(
        "SELECT length(bytes) FROM files WHERE objectId = ? AND userId = ?", {objectId, call.userId});
    require(row.has_value(), Status::notFound, "No such file");
    return {objectId, call.userId, static_cast<std::size_t>(integerOf(row->at(0)))};
}

std::string readFile(Database& database, const StoredFile& file, std::size_t at, std::size_t count) {
    std::optional<std::string> piece =
        database.blobPiece("files", "bytes", "SELECT rowid FROM files WHERE objectId = ? AND userId = ?",
                           {file.objectId, file.userId}, at, count);
    if (!piece) throw std::runtime_error("The file was removed while it was read");
    return std::move(*piece);
}

Json removeFile(const Call& call) {
    const Database::Values file{textArgument(call.arguments, "objectId"), call.userId};
    require(!call.database.firstRow("SELECT 1 FROM files WHERE objectId = ? AND userId != ?", file),
            Status::forbidden, "The file is another player's");
    call.database.run("DELETE FROM files WHERE objectId = ? AND userId = ?", file);
    return Json::object();
}

} // namespace morvane::server
