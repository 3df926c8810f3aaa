// A duel in round numbers, played action by action. Nobody dodges or hits critically unless a test forces it.
#pragma once

#include "combat/duel/crimson_rules.h"
#include "combat/duel/duel.h"
#include "combat/duel/turns.h"
#include "platform/rich_text.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Arena : public testing::Test {
protected:
    Arena() {
        game.random.luck = ScriptedRandom::Luck::highest;
        player().name = "甲";
        foe.name = "乙";
        foe.Attack = 300;
        foe.Def = 200;
        foe.HP = foe.maxHP = 1'000'000;
        foe.baoJiJiShu = foe.suDuJiShu = foe.shanBiJiShu = 100;
    }

    /// Every figure of these items is 1000.
    static void wear(std::initializer_list<std::string_view> names) {
        player().zhuangBeiLan.clear();
        for (const std::string_view name : names)
            for (MaskedLong& slot : player().zhuangBeiLan.emplace_back(bestPiece(name)).wuPinAtt) slot = 1000;
    }

    void begin(std::unique_ptr<DuelRules> rules = std::make_unique<DuelRules>()) {
        hero = {};
        hero.Attack = 1000;
        hero.Def = 100;
        hero.HP = hero.maxHP = 10'000;
        hero.baoJiJiShu = hero.suDuJiShu = hero.shanBiJiShu = 100;
        duel.area = 31;
        duel.restartClocks();
        duel.initJiShi();
        duel.traits.getTeXinZhuangBeiCnt();
        log.clear();
        duel.face(foe, std::move(rules));
    }

    /// One action of a side, and the lines that it wrote.
    std::vector<std::string> act(float afterSeconds = 1.2f) { return turn(playerFightLogic, afterSeconds); }
    std::vector<std::string> suffer() { return turn(monsterFightLogic, 1.2f); }

    /// As the player reads them, without the isolates around the player's name, which do not show.
    std::vector<std::string> lines() const {
        std::vector<std::string> read;
        for (const std::string& entry : log.entries()) {
            std::string line = plainText(entry.substr(0, entry.size() - 1));
            for (const std::string_view isolate : {"\u2068", "\u2069"})
                for (std::size_t at; (at = line.find(isolate)) != std::string::npos;)
                    line.erase(at, isolate.size());
            read.push_back(line);
        }
        return read;
    }

    TestGame game;
    TextLog log;
    Duel duel{game.random, log};
    Data::PlayerData& hero = duel.playerData;
    Data::MonsterData foe;

private:
    std::vector<std::string> turn(bool (*logic)(Duel&, float), float seconds) {
        log.clear();
        logic(duel, seconds);
        return lines();
    }
};

} // namespace morvane
