#include "services/server/operations/stored_files.h"

#include "services/secrets.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/allowances.h"

#include <string>
#include <utility>
#include <variant>

namespace morvane::server {

Json storeFile(const Call& call, const std::string& name, const std::string& bytes) {
    const std::string objectId = secrets::newObjectId();
    const auto size = static_cast<Long>(bytes.size());
    call.database.transaction([&] {
        const auto held = call.database.run(
            "SELECT count(*), coalesce(sum(length(bytes)), 0) FROM files WHERE userId = ?", {call.userId});
        require(integerOf(held.at(0).at(0)) < filesPerPlayer &&
                    integerOf(held.at(0).at(1)) + size <= bytesPerPlayer,
                Status::tooManyTries, "The player holds too many files");
        spendAllowance(call, bytesStoredPerAddress, size);
        requireRoom(call, call.userId, size);
        call.database.run("INSERT INTO files VALUES (?, ?, ?, CAST(? AS BLOB))",
                          {objectId, call.userId, name, bytes});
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
