// Which path leads to which operation, who may call it, and how its result or refusal is answered.
#pragma once

#include "services/server/call.h"
#include "services/server/front.h"
#include "services/server/notices.h"
#include "services/server/service.h"

#include <mutex>

namespace morvane::server {

class Routes {
public:
    enum class Caller { anyone, game, player };

    Routes(Database& database, UnixClock clock, Log& log);

    /// Runs the operation that the request asks for, from `address` (see Call::address). Never throws.
    Reply answer(const Request& request, const std::string& address);
    /// Whether a head may bring a body of `bodySize`, larger than a JSON request's: only a stored file may,
    /// and only a signed-in player's. The refusal, or none. Never throws.
    std::optional<Answer> refusalOfHead(const Request& head, std::size_t bodySize,
                                        const std::string& address);

private:
    Reply route(const Request& request, const std::string& address);
    Call admit(const Request& request, Caller caller, const std::string& address);
    Long nextStamp(Long unixSeconds);
    /// Tells the operator, a line now and then for each kind.
    Answer failure(const std::exception_ptr& failure, const std::string& address);

    Database& database_;
    UnixClock clock_;
    Notices notices_;
    std::mutex stamping_;
    Long lastStamp_ = 0;
};

} // namespace morvane::server
