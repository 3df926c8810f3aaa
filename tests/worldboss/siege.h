// A game at noon on the event's first day, with a service of its own and the world-boss panel open.
#pragma once

#include "state/main_panel.h"
#include "state/player_manager.h"
#include "support/test_client.h"
#include "support/test_game.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"
#include "worldboss/world_boss_fight.h"

#include <gmock/gmock.h>

namespace morvane {

class Siege : public testing::Test {
protected:
    static constexpr Long fullHealth = 1'000'000'000'000;

    Siege() {
        game.awaitAnswers();
        player().name = "云游子";
        setTime(12);
        openPanel();
    }

    void setTime(double hours) { game.clock.set(eventStart().date().plusHours(hours)); }
    void openPanel() {
        Main::single->worldBoss();
        game.awaitAnswers();
    }
    void setSharedHealth(Long health) { service.sql("UPDATE WorldBoss SET HP = ?", {health}); }
    Long number(const std::string& query) { return std::get<Long>(service.sql(query).at(0).at(0)); }

    /// Up to the duel's first step.
    void begin(int boss) {
        mode.fight(boss);
        ASSERT_TRUE(mode.running());
        duel.fightTime = -1;
        game.playUntil([&] { return duel.fightTime > 0; });
    }
    /// Lets the time run out.
    void end() {
        duel.fightTime = 80;
        game.playUntil([&] { return !mode.running(); });
        game.awaitAnswers();
    }
    void dealToSharedBoss(Long damage) {
        begin(sharedBoss);
        duel.hurtOpponent(damage, Statistic::puTongGongJi);
        end();
    }
    /// Gives the message.
    std::string ask(std::string_view handler, int boss) {
        game.call(handler, boss);
        std::string message;
        const auto answered = [&] { // Cultivation floats bare numbers in between.
            if (game.message().find_first_not_of("0123456789") != std::string::npos) message = game.message();
            return !message.empty();
        };
        game.playUntil(answered, 0.5);
        game.awaitAnswers();
        game.play(1); // The message fades.
        return message;
    }
    std::string log() { return game.text("FightScreen.fightText"); }

    TestService service;
    // The event lies years before the test world's usual date, and the game's count of days never goes back.
    TestGame game{service, eventStart().date().plusHours(12)};
    WorldBossFight& mode = game.get<WorldBossFight>();
    Duel& duel = mode.duel();
    Data::WorldData& world = player().worldData;
};

} // namespace morvane
