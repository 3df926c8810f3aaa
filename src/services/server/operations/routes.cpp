/*
 * Answers the service's requests. answer() takes a place for the address; route() matches method
 * and path, has admit() check the client and the session and build the Call, runs the operation
 * and wraps its result. Refusals and failures travel as exceptions up to answer(), where failure()
 * notes them and makes the reply. Threads share one Routes, so the places, the stamps and the
 * remembered sessions each have a mutex of their own.
 */
#include "services/server/operations/routes.h"

#include "platform/settings.h"
#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/gift_codes.h"
#include "services/server/operations/row_changes.h"
#include "services/server/operations/row_queries.h"
#include "services/server/operations/stored_files.h"

#include <algorithm>
#include <array>

namespace morvane::server {
namespace {

namespace http = boost::beast::http;
using enum Routes::Caller;

Json announcement(const Call& call) {
    const auto row = call.database.firstRow("SELECT text FROM announcements WHERE template = ?",
                                            {textArgument(call.arguments, "template")});
    // A template without a row is answered like a withdrawn announcement, with an empty text.
    return {{"text", row ? textOf(row->at(0)) : ""}};
}

struct Operation {
    std::string_view path;
    Routes::Caller caller;
    Json (*run)(const Call&);
};

// An operation runs only after admit() has passed the caller named in its row. One that uses
// call.userId must be listed under player, for the other two leave it empty.
constexpr auto operations = std::to_array<Operation>({
    {"/api/announcement", anyone, announcement},
    {"/api/accounts/guest", game, signInGuest},
    {"/api/accounts/register", game, registerAccount},
    {"/api/accounts/sign-in", game, signIn},
    {"/api/accounts/sign-out", player, signOut},
    {"/api/rows/find", player, findRows},
    {"/api/rows/save", player, saveRow},
    {"/api/rows/remove", player, removeRow},
    {"/api/rows/decrement", player, decrementRow},
    {"/api/files/remove", player, removeFile},
    {"/api/v1.0/cdk/game/submit-simple", player, redeemGiftCode},
});

constexpr std::string_view storingPath = "/api/files/store";
constexpr std::string_view filesPath = "/files/";
/// A stored file's id: 24 hexadecimal digits.
constexpr std::size_t fileIdLength = 24;

Answer answerOf(std::string body, const char* type) {
    Answer answer(http::status::ok, 11);
    answer.set(http::field::content_type, type);
    answer.body() = std::move(body);
    return answer;
}

Answer answerOf(const Json& json) {
    return answerOf(wire::text(json), "application/json; charset=utf-8");
}

std::string headerOf(const Request& request, std::string_view name) {
    const auto found = request.find(name);
    return found == request.end() ? "" : std::string(found->value());
}

std::string_view pathOf(const Request& request) {
    const std::string_view target = request.target();
    return target.substr(0, target.find('?'));
}

std::optional<std::string> fileIdIn(std::string_view path) {
    if (!path.starts_with(filesPath)) return std::nullopt;
    const std::string_view id = path.substr(filesPath.size());
    const bool hexadecimal = std::ranges::all_of(
        id, [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); });
    // Capital A to F are refused as well as a wrong length, so that an id has a single spelling.
    if (id.size() != fileIdLength || !hexadecimal) return std::nullopt;
    return std::string(id);
}

} // namespace

Routes::Routes(Database& database, UnixClock clock, Log& log, int workers, std::optional<Long> storage,
               DamageHandler damaged, bool devicesOwn)
    : database_(database), clock_(std::move(clock)), notices_(log), damaged_(std::move(damaged)),
      devicesOwn_(devicesOwn), busyPlaces_(static_cast<int>(busyWorkers * workers)) {
    // admit() hands out a pointer to this budget, so it must stay in place for as long as a Call
    // uses it.
    if (storage) storage_.emplace(*storage, log);
}

// Counts a request against its address from construction to destruction, so that one address
// cannot take up all the workers. The empty address is counted at neither end.
class Routes::Place {
public:
    Place(Routes& routes, const std::string& address) : routes_(routes), address_(address) {
        if (address_.empty()) return;
        const std::scoped_lock lock(routes_.placing_);
        int& held = routes_.placesHeld_[address_];
        // There are two limits: an address may hold no more than workersPerAddress, and once
        // busyPlaces_ are held in all, it gets in only with its first. With busyPlaces_ at 3 and 3
        // held, an address that holds 1 is refused, and one that holds 0 enters as the fourth.
        if (held >= workersPerAddress || (held > 0 && routes_.placesHeldInAll_ >= routes_.busyPlaces_)) {
            throw Refusal(Status::unavailable, "This address has as many requests under way as it may", 1);
        }
        // Counted only after the check: a constructor that throws runs no destructor, and the
        // count would never come down.
        ++held;
        ++routes_.placesHeldInAll_;
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() {
        if (address_.empty()) return;
        const std::scoped_lock lock(routes_.placing_);
        --routes_.placesHeldInAll_;
        // Dropping an address at 0 keeps the map from growing with every address ever seen.
        if (--routes_.placesHeld_[address_] == 0) routes_.placesHeld_.erase(address_);
    }

private:
    Routes& routes_;
    const std::string& address_;
};

Reply Routes::answer(const Request& request, const std::string& address) {
    // Read before the work, because another thread may have had the database replaced by the time
    // damage is caught; damaged_ is told the generation that this request began with.
    const long generation = database_.generation();
    try {
        // The place is given back before a catch below runs, so none is held while damaged_ does
        // its work.
        const Place place(*this, address);
        return route(request, address);
    } catch (const DamagedDatabase& damage) {
        const std::string caller = address.empty() ? "this machine" : address;
        notices_.note("The database is damaged", caller, std::string(": ") + damage.what());
        if (!damaged_) return refusalAnswer(500, "The service failed");
        try {
            damaged_(generation);
        } catch (const std::exception& error) {
            notices_.note("The service cannot start anew", caller, std::string(": ") + error.what());
            return refusalAnswer(500, "The service failed");
        }
        return refusalAnswer(static_cast<int>(Status::unavailable), "The service has started anew", 1);
    } catch (...) {
        return failure(std::current_exception(), address);
    }
}

std::optional<Answer> Routes::refusalOfHead(const Request& head, std::size_t bodySize,
                                            const std::string& address) {
    try {
        // Method, path and size must all fit; whatever fails one of them is refused as too large.
        require(head.method() == http::verb::post && pathOf(head) == storingPath && bodySize <= largestFile,
                Status::tooLarge, "The body is too large");
        // Only the refusal matters here. The Call is dropped, and route() admits the request
        // again.
        admit(head, player, address);
        return std::nullopt;
    } catch (...) {
        return failure(std::current_exception(), address);
    }
}

// Only the path picks the route; a query after it is ignored.
Reply Routes::route(const Request& request, const std::string& address) {
    const std::string_view path = pathOf(request);
    if (request.method() == http::verb::post) {
        // Stands outside the table because the body is the file itself, not JSON, and the file's
        // name comes in a header.
        if (path == storingPath)
            return answerOf(storeFile(admit(request, player, address),
                                      headerOf(request, wire::fileNameHeader), request.body()));
        const auto operation = std::ranges::find(operations, path, &Operation::path);
        if (operation != operations.end()) {
            // The caller is checked before the body is parsed, so a stranger's JSON costs no
            // parsing.
            Call call = admit(request, operation->caller, address);
            call.arguments = parseArguments(request.body());
            const Json result = operation->run(call);
            // A sign-in's new session is an established player's from its first request on.
            if (result.contains("token") && result.contains("userId"))
                noteStanding(result.at("token").get<std::string>(), result.at("userId").get<std::string>());
            return answerOf(result);
        }
    } else if (const auto fileId = fileIdIn(path); request.method() == http::verb::get && fileId) {
        const Call call = admit(request, player, address);
        StoredFile file = findFile(call, *fileId);
        const std::size_t length = file.length;
        // The bytes are read later, piece by piece, when answer() has returned and its place is
        // free. The function keeps a reference to the database, which must outlive the reply.
        return {answerOf("", "application/octet-stream"),
                Pieces{length,
                       [&database = database_, file = std::move(file)](std::size_t at, std::size_t count) {
                           return readFile(database, file, at, count);
                       }}};
    }
    // Also reached by a known path with the wrong method, such as a GET of an operation.
    throw Refusal(Status::notFound, "No such path");
}

Call Routes::admit(const Request& request, Caller caller, const std::string& address) {
    const bool fromTheGame = headerOf(request, wire::clientIdHeader) == settings::clientId &&
                             secrets::same(headerOf(request, wire::clientTokenHeader), settings::clientToken);
    // A player's request needs the client headers besides its session; only an operation for
    // anyone goes without them.
    require(caller == anyone || fromTheGame, Status::forbidden, "Unknown client");
    // One reading of the clock serves both the stamp and the session check.
    const Long now = clock_();
    Call call{database_, now, nextStamp(now), headerOf(request, wire::sessionHeader)};
    call.address = address;
    call.storage = storage_ ? &*storage_ : nullptr;
    call.devicesOwn = devicesOwn_;
    if (caller == player) {
        call.userId = userOfSession(database_, call.sessionToken, now);
        noteStanding(call.sessionToken, call.userId);
    }
    return call;
}

std::optional<bool> Routes::standingOf(const Request& request) const {
    try {
        const std::string token = headerOf(request, wire::sessionHeader);
        if (token.empty()) return std::nullopt;
        const std::string hash = secrets::tokenHash(token);
        const std::scoped_lock lock(standing_);
        const auto found = establishedAt_.find(hash);
        if (found == establishedAt_.end()) return std::nullopt;
        // The moment is stored and not the verdict, so a young account's session becomes
        // established without being noted again.
        return found->second <= clock_();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Routes::noteStanding(const std::string& token, const std::string& userId) {
    std::string hash = secrets::tokenHash(token);
    {
        // The lock is let go before the database is asked, so that standingOf() need not wait for
        // the query. Two threads may both get past this check; emplace then keeps the entry that
        // is there.
        const std::scoped_lock lock(standing_);
        if (establishedAt_.contains(hash)) return;
    }
    const auto made = database_.firstRow("SELECT madeAt FROM accounts WHERE userId = ?", {userId});
    if (!made) return;
    const std::scoped_lock lock(standing_);
    // Forgetting them all costs each player no more than a request's wait in the line of the others.
    if (establishedAt_.size() >= rememberedSessions) establishedAt_.clear();
    establishedAt_.emplace(std::move(hash), integerOf(made->at(0)) + establishedAfterSeconds);
}

Long Routes::nextStamp(Long unixSeconds) {
    const std::scoped_lock lock(stamping_);
    // Stamps rise even within one second or when the clock steps back: at second 100 the first
    // call gets 100000 and the next 100001, and the first at second 101 gets 101000.
    lastStamp_ = std::max(lastStamp_ + 1, unixSeconds * 1000);
    return lastStamp_;
}

Answer Routes::failure(const std::exception_ptr& failure, const std::string& address) {
    // The operations see this machine's own address as none.
    const std::string caller = address.empty() ? "this machine" : address;
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, and sent through the same handlers as what
        // shortOfMemory() gives. The class name is needed because the parameter hides the
        // function.
        return Routes::failure(std::make_exception_ptr(shortOfMemory()), address);
    } catch (const Refusal& refusal) {
        notices_.note(formatted("Refused a request: {0} {1}", refusal.status(), refusal.kind()), caller,
                      refusal.quoted());
        // The caller reads a refusal's text. Of other failures, what() goes to the notices alone
        // and the caller gets a bare 500.
        return refusalAnswer(refusal.status(), refusal.what(), refusal.retryAfterSeconds());
    } catch (const std::exception& error) {
        notices_.note("The service failed", caller, std::string(": ") + error.what());
    } catch (...) {
        notices_.note("The service failed", caller);
    }
    return refusalAnswer(500, "The service failed");
}

} // namespace morvane::server
