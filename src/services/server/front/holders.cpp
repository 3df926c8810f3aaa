/*
 * Keeps holders in two lists, each ordered by last step because entries join at the back and take
 * their time under one mutex. makeRoom() walks them from the front and returns copies of the
 * chosen cuts without calling them. An entry stays listed until leave() erases it.
 */
#include "services/server/front/holders.h"

namespace morvane::server {

Holders::Ticket Holders::wait(Held held, bool served, Cut cut) {
    const std::scoped_lock lock(mutex_);
    std::list<Entry>& list = listOf(served);
    return list.insert(list.end(), Entry{Clock::now(), held, served, std::move(cut)});
}

void Holders::stepped(Ticket ticket, Held held, bool served) {
    const std::scoped_lock lock(mutex_);
    // The source list is found through the old ticket->served, so the move must come before that
    // field changes; splice keeps the ticket valid.
    listOf(served).splice(listOf(served).end(), listOf(ticket->served), ticket);
    ticket->since = Clock::now();
    ticket->held = held;
    ticket->served = served;
}

void Holders::holds(Ticket ticket, Held held) {
    const std::scoped_lock lock(mutex_);
    ticket->held = held;
}

void Holders::leave(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    listOf(ticket->served).erase(ticket);
}

std::vector<Holders::Cut> Holders::makeRoom(Budget budget, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point latest = Clock::now() - leastWait_;
    const auto heldOf = [budget](const Entry& entry) -> std::size_t {
        switch (budget) {
        case Budget::connections: return 1;
        case Budget::bytesOfConnections: return entry.held.connection;
        case Budget::bytesOfRequests: return entry.held.request;
        }
        return 0;
    };
    const std::size_t wanted = budget == Budget::connections ? 1 : bytes;
    std::vector<Entry*> chosen;
    std::size_t freed = 0;
    for (std::list<Entry>* list : {&fresh_, &served_})
        for (Entry& entry : *list) {
            // Entries behind a too recent one are more recent still, so only the next list is left
            // to try.
            if (freed >= wanted || entry.since > latest) break;
            if (entry.cutting || heldOf(entry) == 0) continue;
            chosen.push_back(&entry);
            freed += heldOf(entry);
        }
    // Too little leaves no entry marked: with 100 bytes wanted and only 60 and 30 found, nobody is
    // cut.
    if (freed < wanted) return {};
    std::vector<Cut> cuts;
    for (Entry* entry : chosen) {
        entry->cutting = true;
        cuts.push_back(entry->cut);
    }
    return cuts;
}

std::size_t Holders::count() const {
    const std::scoped_lock lock(mutex_);
    return fresh_.size() + served_.size();
}

} // namespace morvane::server
