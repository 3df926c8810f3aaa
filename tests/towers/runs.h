// Runs of the towers and dungeons, decided by hand. Nobody dodges or hits critically unless a test forces it.
#pragma once

#include "attributes/world_player_init.h"
#include "combat/fight_controller.h"
#include "rules/stocks.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "support/saving.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The order is realm, health, attack, defence, then the critical, speed and dodge bases; the
// expected lists in the tests rely on it. A new monster must also stand at full health.
inline std::vector<Long> figuresOf(const Data::MonsterData& monster) {
    EXPECT_EQ(monster.HP, monster.maxHP);
    return {monster.jingJie,    monster.maxHP,     monster.Attack,     monster.Def,
            monster.baoJiJiShu, monster.suDuJiShu, monster.shanBiJiShu};
}

class Towers : public testing::Test {
protected:
    // Realm 21 is just enough for the first dungeon, which enter() picks by default.
    Towers() {
        game.random.luck = ScriptedRandom::Luck::highest;
        player().playerData.jingJie = 21;
        player().playerData.maxHP = 100'000;
        game.call("LvLimitController.moTaLimit");
    }

    /// The ranges that are drawn from during `action`.
    std::vector<ScriptedRandom::Draw> drawsOf(const std::function<void()>& action) {
        // Earlier draws are dropped here. Recording stays on afterwards, which does not disturb a
        // later call because it clears the list again.
        game.random.draws.clear();
        game.random.recording = true;
        action();
        return game.random.draws;
    }

    std::string result() {
        return game.text("ResultPanel.zhanDouShouYiShengFuText") + " " +
               game.text("ResultPanel.zhanDouShouYiRewardText");
    }
    bool showsResult() { return game.shown("ResultPanel.zhanDouShouYiGo"); }

    TestGame game;
    // Bound while the fixture is built, so it has to be declared after game.
    Data::MoTaData& record = player().moTa;
};

template <class Mode>
class RunOf : public Towers {
protected:
    void step() { game.play(stepSeconds); }
    /// Plays into the next duel, but not up to its first action.
    void rest() { game.play(0.4); }
    // Returns with the first duel set up but no blow struck, so a test can still change both
    // fighters.
    void enter(int area = 1) {
        mode.fight(area);
        rest();
    }
    // Sets the health and lets the mode discover the defeat in its own next step, so payment, log
    // and saving take their normal way.
    void win() {
        foe.HP = 0;
        step();
    }
    void lose() {
        hero.HP = 0;
        step();
    }
    void leave() { game.call("FightScreen.takeExit", 0); }

    std::string log() { return game.text("FightScreen.fightText"); }
    std::string summary() { return game.text("FightScreen.buffSayText"); }

    // The references are bound once, in this order, and are used across all duels of a run. They
    // need the mode to keep one duel object.
    Mode& mode = game.get<Mode>();
    Data::PlayerData& hero = mode.duel().playerData;
    Data::MonsterData& foe = mode.duel().monsterData;
};

} // namespace morvane
