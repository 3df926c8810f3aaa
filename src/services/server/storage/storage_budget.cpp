#include "services/server/storage/storage_budget.h"

#include "platform/text.h"
#include "services/server/policy/limits.h"
#include "services/server/policy/refusal.h"

namespace morvane::server {

void StorageBudget::requireRoom(Database& database, Long size, bool established) {
    const Long pages = bytes_ - journalBytesFor(bytes_);
    const Long room = established ? pages : static_cast<Long>(static_cast<double>(pages) * newPlayersStorage);
    if (database.bytesHeld() + size <= room) return;
    // Once for each time that the budget is reached, so that a crowd of refused stores cannot flood the log.
    if (!full_.exchange(true))
        log_.write(formatted("Refused a store: the service holds its {0} MB, or new players' share of it; "
                             "reads and removals go on",
                             bytes_ / (1024 * 1024)));
    throw Refusal(Status::insufficientStorage, "The service has no room for more files");
}

void StorageBudget::stored() {
    if (full_.exchange(false)) log_.write("Stores are taken again: removals have made room");
}

} // namespace morvane::server
