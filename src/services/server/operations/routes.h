// Which path leads to which operation, who may call it, and how its result or refusal is answered.
#pragma once

#include "services/server/http/exchange.h"
#include "services/server/operations/call.h"
#include "services/server/policy/notices.h"
#include "services/server/storage/storage_budget.h"

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace morvane::server {

class Routes {
public:
    enum class Caller { anyone, game, player };

    /// Told the database's generation when an operation has found the database damaged.
    using DamageHandler = std::function<void(long generation)>;

    /// Without a `storage`, nothing bounds what the service stores.
    /// `workers` is how many threads run the operations. `devicesOwn` as in ServiceOptions.
    Routes(Database& database, UnixClock clock, Log& log, int workers = 4,
           std::optional<Long> storage = std::nullopt, DamageHandler damaged = {}, bool devicesOwn = false);

    /// Runs the operation that the request asks for, from `address` (see Call::address). Never throws. An
    /// address that has as many operations under way as it may is told to come back in a moment.
    Reply answer(const Request& request, const std::string& address);
    /// Whether a head may bring a body of `bodySize`, larger than a JSON request's: only a stored file may,
    /// and only a signed-in player's. The refusal, or none. Never throws.
    std::optional<Answer> refusalOfHead(const Request& head, std::size_t bodySize,
                                        const std::string& address);
    /// Whether the request's session was found good lately and, if so, whether its account is older than a
    /// day (an established player's); none for a request without such a session. At once, without the
    /// database. Never throws.
    std::optional<bool> standingOf(const Request& request) const;

private:
    /// Holds one of the address's places on the workers, for as long as it lives.
    class Place;

    Reply route(const Request& request, const std::string& address);
    Call admit(const Request& request, Caller caller, const std::string& address);
    Long nextStamp(Long unixSeconds);
    /// Notes when a session that was found good becomes established, unless it is noted already.
    void noteStanding(const std::string& token, const std::string& userId);
    /// Tells the operator, a line now and then for each kind.
    Answer failure(const std::exception_ptr& failure, const std::string& address);

    Database& database_;
    UnixClock clock_;
    Notices notices_;
    std::optional<StorageBudget> storage_;
    DamageHandler damaged_;
    bool devicesOwn_;
    std::mutex placing_;
    std::unordered_map<std::string, int> placesHeld_;
    int busyPlaces_;          ///< From so many places held, only an address that holds none is let in.
    int placesHeldInAll_ = 0; ///< By the addresses that are counted.
    std::mutex stamping_;
    Long lastStamp_ = 0;
    mutable std::mutex standing_;
    /// By the hash of a session's token, when its account is a day old; only sessions found good are noted.
    std::unordered_map<std::string, Long> establishedAt_;
};

} // namespace morvane::server
