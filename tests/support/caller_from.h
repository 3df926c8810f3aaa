// A caller from an address of the loopback network other than 127.0.0.1, which the service counts as one of
// its own, as it would a caller from the internet; 127.0.0.1 is where a proxy would call from.
//
//     const CallerFrom guesser(service.address(), 7);
//     const CallerFrom::Answer answer = guesser.post("/api/accounts/sign-in", {{"name", "旅人"}, {"password",
//     "?"}}); EXPECT_EQ(answer.retryAfter, "5");
#pragma once

#include "services/wire.h"

#include <string>

namespace morvane {

class CallerFrom {
public:
    struct Answer {
        int status = 0; ///< 0 when no answer came.
        std::string body, retryAfter;

        wire::Json json() const { return wire::Json::parse(body); }
    };

    /// From 127.0.0.`lastByte`, to a service such as "http://127.0.0.1:40123".
    CallerFrom(std::string service, int lastByte) : service_(std::move(service)), lastByte_(lastByte) {}

    /// Posts as the game does, with its client's headers and, once signed in, the session's.
    Answer post(const std::string& path, const wire::Json& body) const;
    /// Stores a file as the game does.
    Answer store(const std::string& bytes) const;
    /// Signs in as a new guest, or registers `name`, and keeps the session.
    void becomeGuest();
    void registerAs(const std::string& name, const std::string& password);

    std::string session;
    /// Sent as X-Forwarded-For when set, as a proxy in front adds it.
    std::string forwardedFor;

private:
    Answer send(const std::string& path, const std::string& contentType, const std::string& body,
                const std::string& fileName) const;

    std::string service_;
    int lastByte_;
};

} // namespace morvane
