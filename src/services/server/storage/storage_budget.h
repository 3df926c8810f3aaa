// What the whole service may store: files, rows, accounts and their sessions, and the journal. Each player
// and each address has a quota of its own, but nothing else would bound what all of them store together, nor
// what a crowd of new accounts from many addresses stores. Players made lately may fill only part of it, so
// that a crowd of new accounts never leaves the players of before without room for their saves.
#pragma once

#include "platform/log.h"
#include "services/server/storage/database.h"

#include <atomic>

namespace morvane::server {

class StorageBudget {
public:
    /// For `bytes` in the database and its journal together, of which the journal may keep
    /// journalBytesFor() them.
    StorageBudget(Long bytes, Log& log) : bytes_(bytes), log_(log) {}

    /// In the transaction that stores `size` bytes more, or that has written already what it stores: refuses
    /// with 507 when what the database holds would pass the budget with them, or a new player's share of it
    /// unless the player is `established`. Pages freed by removals count as room again.
    void requireRoom(Database& database, Long size, bool established);
    /// After a store: says in the log that storing works again, if it did not before.
    void stored();

    Long bytes() const { return bytes_; }

private:
    Long bytes_;
    Log& log_;
    std::atomic<bool> full_ = false; ///< Since the last refusal, no store has gone through.
};

} // namespace morvane::server
