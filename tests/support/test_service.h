// The real service on a loopback port with a database of its own, for games and bare clients to share.
//
//     TestService service;
//     TestGame game(service);                       // signed in as a new guest
//     game.awaitAnswers();
//     service.command({"ban", game.userId()});
//     game.restart();
#pragma once

#include "services/server/service.h"
#include "services/server/storage/database.h"
#include "support/test_device.h"

#include <atomic>
#include <optional>

namespace morvane {

class TestService {
public:
    /// What a client meets: the service, no server at all, silence, or a web page with the status 200.
    enum class Condition { up, stopped, hanging, garbage };

    /// The game's own service, as the game starts it, or one that is hosted for many devices.
    enum class Hosting { devicesOwn, hosted };

    explicit TestService(Hosting hosting = Hosting::devicesOwn) : hosting_(hosting) { restart(); }

    /// Starts again on another port, with the same database.
    void restart();
    /// Stops, cuts the database to nothing, as a broken disk or a hand may leave it, and starts again on it:
    /// SQLite takes an empty file for an empty database.
    void startOnEmptyDatabase();
    const std::string& address() const { return service_->address(); }

    /// Runs an operator command such as {"gift-code", "37"} and gives what it prints. Throws when it fails.
    std::string command(std::vector<std::string> words) const;
    /// Reaches past all rights, to arrange or inspect rows. Each class is a table, and each key a column.
    std::vector<server::Database::Values> sql(const std::string& statement,
                                              const server::Database::Values& parameters = {}) const;

    Condition condition = Condition::up;
    /// When set, so many more requests reach the service, and all after them find it stopped.
    std::optional<int> requestsBeforeStopping;
    /// So many more requests that reach the service are answered as a busy service answers: 503, with
    /// `Retry-After: 1`.
    std::atomic<int> busyAnswers = 0;
    /// The service's clock. Each client's request sets it to that client's time.
    std::atomic<Long> unixSeconds = 0;
    TemporaryFolder folder;

private:
    Hosting hosting_;
    ConsoleLog log_;
    std::unique_ptr<server::Service> service_;
};

} // namespace morvane
