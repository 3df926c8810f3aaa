// What the front and the operations hand each other: a whole request, and what an operation answers, whole
// or in pieces; and a refusal as the service words it. Both sides include this, and neither the other.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::server {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Answer = boost::beast::http::response<boost::beast::http::string_body>;

/// An answer too large to hold whole, such as a stored file: its length, and how its bytes are read, a piece
/// at a time, on a worker. A read may throw, and then the connection is cut.
struct Pieces {
    std::size_t length = 0;
    std::function<std::string(std::size_t at, std::size_t count)> read;
};

/// What an operation answers: a whole answer, or the head of one whose body follows in pieces.
struct Reply {
    Reply(Answer whole)
        : answer(std::move(whole)) {} // NOLINT(google-explicit-constructor): most replies are.
    Reply(Answer head, Pieces body) : answer(std::move(head)), pieces(std::move(body)) {}

    Answer answer;
    std::optional<Pieces> pieces;
};

/// A refusal as the service words it: `{"error": reason}`, with a Retry-After when it is above 0.
Answer refusalAnswer(int status, std::string_view reason, int retryAfterSeconds = 0);

} // namespace morvane::server
