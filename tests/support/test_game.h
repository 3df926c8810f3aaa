// The whole game without a window, on a test device. It is running, on a new save, when it is constructed;
// a test then arranges the live record as it likes. Only one game runs at a time.
// Unless it is given a TestService, its player is a remembered one whose server cannot be reached.
#pragma once

#include "scene/game.h"
#include "support/test_device.h"
#include "support/test_files.h"
#include "support/test_transport.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class AccountFile;

// In seconds.
inline constexpr double hour = 3600;
inline constexpr double day = 24 * hour;

/// Where a launch leaves the game.
enum class Arrival { gameScene, startScene };

class TestGame {
public:
    TestGame();
    /// Plays against a service, which must outlive the game. To arrive in the game scene it signs in as this
    /// device's guest; what that scene asks of the service at its start is then still under way.
    explicit TestGame(TestService& service, Arrival arrival = Arrival::gameScene);
    /// The same, with the device's clock at this local time when the game first starts.
    TestGame(TestService& service, DateTime startsAt);
    virtual ~TestGame() = default;

    /// Ends the app as closing its window does, which saves.
    void close();
    /// Ends the app without a save. The disk takes every change again, and is reached by name until the next
    /// launch.
    virtual void kill();
    /// Starts the app on the same data folder.
    virtual void launch();
    /// Closes the app, lets time pass, and starts it again.
    void restart(double secondsAway = 0);
    /// Changes the save of a closed app as JSON text, sealed again, as an older game or a hand would leave
    /// it.
    void rewriteSave(const std::function<std::string(const std::string& json)>& change);

    /// Runs the steps of so many seconds, moving the clock along.
    void play(double seconds);
    /// Plays until `done` holds. False when it still does not after `seconds`.
    bool playUntil(const std::function<bool()>& done, double seconds = 120);
    /// Plays until the game has stopped asking the service, which takes some fraction of a second. A hanging
    /// service is given up on after 15 s of play().
    void awaitAnswers();
    /// Runs a handler such as "XiuLian.LvUp", whether or not a control for it is on screen.
    void call(std::string_view handler, int argument = 0);

    /// Widgets by their names. An unknown name throws.
    Widget& widget(std::string_view name);
    bool shown(std::string_view name) { return widget(name).visible(); }
    bool enabled(std::string_view name) { return widget(name).state().enabled; }
    /// A label or a log with its tags, and as the player reads it.
    std::string richText(std::string_view name);
    std::string text(std::string_view name);
    const std::vector<Row>& rows(std::string_view name);
    /// One text of each row of a list.
    std::vector<std::string> column(std::string_view list, std::string Row::*field = &Row::title);
    /// The newest floating message on screen, with its tags; "" when there is none.
    std::string message();
    /// Clears the screen of messages, runs a handler, and gives the message that it shows.
    std::string answerTo(std::string_view handler, int argument = 0);

    /// The signed-in user's object id; "" when there is none.
    std::string userId();
    /// What this device remembers of its player.
    AccountFile account();

    Game& game() { return *game_; }
    Engine& engine() { return game_->engine(); }
    template <class Kind>
    Kind& get() {
        return game_->gameScene().get<Kind>();
    }

    ManualClock clock;
    ScriptedRandom random;
    MemoryLog log;
    TestFiles files;
    TemporaryFolder folder;
    TestTransport transport{clock, nullptr};
    Arrival arrival = Arrival::gameScene;

private:
    void reachFolder();
    void step();
    void passStartScene();

    std::unique_ptr<Game> game_;
};

} // namespace morvane
