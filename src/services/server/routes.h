// Which path leads to which operation, who may call it, and how its result or refusal is answered.
#pragma once

#include "services/server/call.h"
#include "services/server/service.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace morvane::server {

class Routes {
public:
    enum class Caller { anyone, game, player };

    Routes(httplib::Server& http, Database& database, UnixClock clock, Log& log);

private:
    void addOperations(httplib::Server& http);
    void addFiles(httplib::Server& http);
    Call admit(const httplib::Request& request, Caller caller);
    Long nextStamp(Long unixSeconds);
    void answerFailure(httplib::Response& response, const std::exception_ptr& failure);

    Database& database_;
    UnixClock clock_;
    Log& log_;
    std::mutex stamping_;
    Long lastStamp_ = 0;
};

} // namespace morvane::server
