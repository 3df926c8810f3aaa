#include "services/server/policy/storage_budget.h"

#include "platform/text.h"
#include "services/server/policy/refusal.h"

namespace morvane::server {

void StorageBudget::requireRoom(Database& database, Long size) {
    const auto pages = [&](const char* pragma) { return integerOf(database.run(pragma).at(0).at(0)); };
    const Long used =
        (pages("PRAGMA page_count") - pages("PRAGMA freelist_count")) * pages("PRAGMA page_size");
    if (used + size <= bytes_) return;
    // Once for each time that the budget is reached, so that a crowd of refused stores cannot flood the log.
    if (!full_.exchange(true))
        log_.write(formatted("Refused a store: the service holds its {0} MB; reads and removals go on",
                             bytes_ / (1024 * 1024)));
    throw Refusal(Status::insufficientStorage, "The service has no room for more files");
}

void StorageBudget::stored() {
    if (full_.exchange(false)) log_.write("Stores are taken again: removals have made room");
}

} // namespace morvane::server
