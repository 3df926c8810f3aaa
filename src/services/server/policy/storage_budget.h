// What the whole service may store. Each player and each address has a quota of its own, but nothing else
// would bound what all of them store together, nor what a crowd of new accounts from many addresses stores.
#pragma once

#include "platform/log.h"
#include "services/server/storage/database.h"

#include <atomic>

namespace morvane::server {

class StorageBudget {
public:
    StorageBudget(Long bytes, Log& log) : bytes_(bytes), log_(log) {}

    /// In the transaction that stores `size` bytes more: refuses with 507 when the pages of the database that
    /// hold something would pass the budget with them. Pages freed by removals count as room again.
    void requireRoom(Database& database, Long size);
    /// After a store: says in the log that storing works again, if it did not before.
    void stored();

    Long bytes() const { return bytes_; }

private:
    Long bytes_;
    Log& log_;
    std::atomic<bool> full_ = false; ///< Since the last refusal, no store has gone through.
};

} // namespace morvane::server
