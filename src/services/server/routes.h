// Which path leads to which operation, who may call it, and how its result or refusal is answered.
#pragma once

#include "services/server/call.h"
#include "services/server/front.h"
#include "services/server/service.h"

#include <mutex>

namespace morvane::server {

class Routes {
public:
    enum class Caller { anyone, game, player };

    Routes(Database& database, UnixClock clock, Log& log);

    /// Runs the operation that the request asks for, from `address` (see Call::address). Never throws.
    Answer answer(const Request& request, const std::string& address);

private:
    Answer route(const Request& request, const std::string& address);
    Call admit(const Request& request, Caller caller, const std::string& address);
    Long nextStamp(Long unixSeconds);
    Answer failure(const std::exception_ptr& failure);

    Database& database_;
    UnixClock clock_;
    Log& log_;
    std::mutex stamping_;
    Long lastStamp_ = 0;
};

} // namespace morvane::server
