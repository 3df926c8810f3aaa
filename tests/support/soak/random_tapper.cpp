/*
 * Drives one game through random moves until the asked number of taps is made or the test fails.
 * `play` sets up a fresh game at a stage, then each turn restarts it, lets a mishap happen, waits,
 * heads home or acts on the screen. Moves pass through `make`, which arms the alarm, records the
 * trail and lets the referee judge the result. Draws come from `chance_`, which also seeds the
 * game, so adding or reordering a draw changes the whole run for a given seed.
 */
#include "support/soak/random_tapper.h"

#include "platform/settings.h"
#include "platform/text.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "support/soak/mishaps.h"
#include "support/test_service.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace morvane {
namespace {

/// A move that has not returned after this long is a hang, and the alarm ends the test.
constexpr unsigned hangSeconds = 120;
constexpr std::size_t trailLength = 30;
constexpr int giftCodesPerGame = 12;

// The texts probe empty input, markup, placeholders, surrogate pairs, a line break and overlong
// numbers. Typing moves hold references to these strings, so `texts_` must not change while a list
// of moves is in use.
std::vector<std::string> oddTexts() {
    return {"",     " ",   "云游子",  "<b>",  "{1}",    "{",           "</color>",  "&lt;",
            "%1%s", "😀😀😀", "😀\u202e", "\"\\", "甲\n乙", "' OR 1=1 --", "password1", std::string(300, '9')};
}

/// As fights and videos do, which lead somewhere only when they are left to run.
bool fillsTheScreen(const QQuickItem* layer) {
    constexpr int firstModalLevel = 3;
    return layer && layer->property("opaque").toBool() && layer->property("level").toInt() >= firstModalLevel;
}

// Outside the game scene this is 0, so for a character with 3 rebirths, leaving the scene also
// shows as a change, from 3 to 0.
Long rebirths(TestGame& game) {
    return game.game().inGameScene() ? player().zhuanSheng.zhuanShengCnt.get() : 0;
}

bool failed() {
    return testing::Test::HasFailure();
}

} // namespace

RandomTapper::RandomTapper(std::uint64_t seed) : chance_(seed) {}

// Cancels the pending alarm, which would otherwise end the process during a later test.
RandomTapper::~RandomTapper() {
    alarm(0);
}

void RandomTapper::play(Stage stage, TestService* service, int taps) {
    if (failed()) return;
    begin(stage, service);
    // The goal is relative, because `taps_` runs on across games: after 500 taps, a call for 300
    // more stops at 800. Waits, scrolls and mishaps do not count.
    for (const int goal = taps_ + taps; taps_ < goal && !failed();) takeTurn();
    referee_->closeGame();
    game_.reset();
}

std::string RandomTapper::trail() const {
    std::string lines = formatted("After {0} taps. The last moves:", taps_);
    for (const std::string& line : trail_) lines += "\n  " + line;
    return lines;
}

void RandomTapper::begin(Stage stage, TestService* service) {
    texts_ = oddTexts();
    if (service) {
        game_.emplace(*service, Arrival::gameScene, Paint::nothing);
        // The codes join the odd texts, so that a field is now and then given one that the service
        // knows.
        for (int code = 0; code < giftCodesPerGame; ++code) {
            const int row = 1 + chance_.range(0, static_cast<int>(settings::activityIds.size()));
            texts_.push_back(
                service->command({"gift-code", std::to_string(row), formatted("GIFT{0}", code)}));
        }
    } else {
        game_.emplace(Paint::nothing);
    }
    game_->random.seed(chance_.range(0, 1 << 30));
    game_->clock.set(duringTheEvent());
    game_->arrival = Arrival::startScene;
    // The stage must be set before the referee takes its first count of the belongings, and saved
    // before `restart`, which may kill the game without saving.
    advanceTo(stage, chance_);
    referee_.emplace(*game_, reach_);
    referee_->gameLaunched();
    for (int copy = 0; copy < 2; ++copy) saveGame(); // The save, and its fallback.
    restart();
}

void RandomTapper::takeTurn() {
    // The chances are tried in order, and a game that has quit can do nothing but restart.
    if (ended() || oneIn(2500)) return restart();
    if (oneIn(40)) return make(inPlay_.choose(mishapsInPlay(*game_, chance_)));
    if (oneIn(100)) return findTheWayHome();
    if (oneIn(30)) return make({"wait", "", [this] { wait(f64(chance_.range(0.1f, 6.0f))); }});
    if (fillsTheScreen(game_->front()) && oneIn(4))
        return make({"watch", "", [this] { wait(f64(chance_.range(1.0f, 20.0f))); }});
    moveOnScreen();
}

void RandomTapper::moveOnScreen() {
    const ScreenMoves moves = movesOnScreen(*game_, chance_, texts_);
    if (moves.taps.empty()) return awaitAControl();
    const bool tapping = !oneIn(8);
    const Long before = rebirths(*game_);
    Curiosity& curiosity = tapping ? forTaps_ : forOtherMoves_;
    make(curiosity.choose(tapping ? moves.taps : moves.others));
    if (tapping) ++taps_;
    // A move that quits the game or brings a rebirth sets the run back, so the chooser is told to
    // tire of it.
    if (ended() || rebirths(*game_) != before) curiosity.tireOfLastChoice();
}

void RandomTapper::awaitAControl() {
    // The waits double from 1 frame to 2048, which makes 4095 frames or about 68 seconds in total,
    // and the screen is looked at after each.
    for (int frames = 1; frames < 60 * 60; frames *= 2) {
        make({"wait for a control", "", [&] { wait(frames / 60.0); }});
        if (ended() || !movesOnScreen(*game_, chance_, {}).taps.empty()) return;
    }
    ADD_FAILURE() << "A dead end: for a minute there is nothing to tap on " << frontName(*game_);
}

// Esc is tried first. A layer that ignores it has to be left by one of its controls.
void RandomTapper::findTheWayHome() {
    for (int tries = 0; tries < 100; ++tries) {
        const std::string from = frontName(*game_);
        if (from == "Main.xiuLianObj" || !game_->game().inGameScene() || ended() || failed()) return;
        make({"key", "Esc", [this] { game_->pressEscape(); }});
        if (frontName(*game_) == from && !ended()) moveOnScreen();
    }
    ADD_FAILURE() << "A dead end: no way leads home from " << frontName(*game_);
}

// A game that has quit by itself is closed as the window's host would close it.
void RandomTapper::restart() {
    make({"restart", "", [this] {
              if (ended() || oneIn(2))
                  referee_->closeGame();
              else
                  game_->kill();
              if (game_->transport.service) relent(*game_->transport.service);
              // The absence is a power of two from 1 to 262,144, so short and long ones are
              // equally likely.
              game_->clock.advance(1 << chance_.range(0, 19));
              const std::vector<Move> mishaps = mishapsWhileClosed(*game_);
              const Move& mishap = whileClosed_.choose(mishaps);
              // The mishap runs inside the restart and not through `make`, so it has to be put on
              // the trail by hand.
              trail_.push_back(mishap.kind);
              mishap.make();
              game_->launch();
              referee_->gameLaunched();
          }});
}

// Some taps follow each other within one frame of the game.
void RandomTapper::make(const Move& move) {
    alarm(hangSeconds);
    // Noted before the move is made, while the layer that it acts on is still in front.
    trail_.push_back(formatted("{0} {1} [{2}]", move.kind, move.variant, frontName(*game_)));
    while (trail_.size() > trailLength) trail_.pop_front();
    move.make();
    referee_->check();
    wait(chance_.range(0, 4) / 60.0);
    game_->settle();
}

void RandomTapper::wait(double seconds) {
    game_->playUntil([this] { return ended(); }, seconds);
}

bool RandomTapper::ended() {
    return game_->engine().quitRequested;
}

} // namespace morvane
