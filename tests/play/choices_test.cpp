// What the player chose stays chosen, and what cannot be undone is asked about first, with the safe answer
// on Enter, Esc and the cross.
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/window/play_driver.h"
#include "towers/mo_ta_fight.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvane {
namespace {

// Gives each test a started game at a level above the gates. Tests that need a weaker character
// lower the level again themselves.
class Choices : public testing::Test {
protected:
    Choices() {
        game.getStarted();
        player().playerData.jingJie = 81; // Every feature is open.
        // The level was written straight into the data, so some game time passes before the first
        // tap.
        game.play(0.4);
    }

    PlayDriver game;
};

// Goes round once for each tower, so a panel that merely fell back to a fixed default would fail
// one of the two checks.
TEST_F(Choices, TheTowerPanelComesBackOnTheTowerLastLookedAt) {
    game.tapLabel("魔塔");
    game.tapLabel("无尽之塔");
    game.tapLabel("背包");
    game.tapLabel("魔塔");
    EXPECT_TRUE(game.shown("MoTa.moTa2Go"));
    EXPECT_FALSE(game.shown("MoTa.moTa1Go"));
    game.tapLabel("欲望之塔");
    game.tapLabel("修炼");
    game.tapLabel("魔塔");
    EXPECT_TRUE(game.shown("MoTa.moTa1Go"));
}

TEST_F(Choices, TheCultivationButtonLeadsHomeFromItsSubPages) {
    for (const auto& [entry, page] : {std::pair{"神游", "World.shenYouGo"}, {"合成", "HeCheng.heChengGo"}}) {
        SCOPED_TRACE(entry);
        game.tapLabel(entry);
        game.play(0.1);
        ASSERT_TRUE(game.shown(page));
        EXPECT_FALSE(game.looksOffLabel("修炼"));
        game.tapLabel("修炼");
        EXPECT_FALSE(game.shown(page));
        EXPECT_TRUE(game.shown("Main.xiuLianObj"));
    }
}

// Runs each case through three refusals and then one acceptance, all in the same game. A refusal
// has to leave both the state and the sheet as they were, because the next round taps the verb
// again without walking back.
TEST_F(Choices, WhatCannotBeUndoneIsAskedAboutFirst) {
    struct Case {
        std::string name;
        // Sets up all that the case needs, since earlier cases have already changed the same
        // player.
        std::function<void()> arrange;
        std::vector<std::string> way; ///< Captions, and handlers with their "0".
        // Caption of the button on the sheet and also of the confirming button in the question.
        std::string verb;
        // Tells from live state whether the action took place: false after each refusal, true
        // after the acceptance.
        std::function<bool()> done;
    };
    const auto carried = [] { return player().beiBaoLan.size(); };
    const std::vector<Case> cases{
        {"a rare piece at +20",
         [] { player().beiBaoLan = {WuPinKu::single->make(EquipmentClass::sword, Quality::rare, 20)}; },
         {"背包", "BeiBao.detailedAttributeForBeiBaoLan"},
         "分解",
         [&] { return carried() == 0; }},
        {"a large stack",
         [] { player().beiBaoLan = {WuPinKu::single->make(PillKind::attack, 3, 123'456)}; },
         {"背包", "BeiBao.detailedAttributeForBeiBaoLan"},
         "分解",
         [&] { return carried() == 0; }},
        {"a worn piece",
         [] {
             player().zhuangBeiLan = {WuPinKu::single->make(EquipmentClass::sword, Quality::rare, 3)};
             // Recasting is recognised by its price: the count falls below 100 only once hammers
             // are spent.
             held(Stock::recastHammers) = 100;
         },
         {"背包", "BeiBao.detailedAttributeForZhuangBeiLan"},
         "重铸",
         [] { return held(Stock::recastHammers) < 100; }},
        {"the account", [] {}, {"设置"}, "退出登录", [&] { return game.engine().quitRequested; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.arrange();
        game.play(0.2);
        // Starts from the cultivation page each time, so the way does not depend on where the last
        // case ended. A stop with a dot is a handler and is tapped with argument 0; any other is a
        // caption.
        const auto goThere = [&] {
            game.call("Main.xiuLian");
            game.play(0.1);
            for (const std::string& stop : each.way)
                stop.find('.') == std::string::npos ? game.tapLabel(stop) : game.tap(stop, 0);
        };
        goThere();
        for (const auto& refuse : std::vector<std::function<void()>>{
                 [&] { game.pressEnter(); }, [&] { game.pressEscape(); }, [&] { game.tapLabel("取消"); }}) {
            game.tapLabel(each.verb);
            // Without this check a missing question would go unnoticed, as the refusal alone would
            // also leave the action undone.
            ASSERT_TRUE(game.sees("确定")) << "no question";
            refuse();
            game.play(0.1);
            EXPECT_FALSE(each.done());
        }
        game.tapLabel(each.verb);
        game.tapLabel(each.verb); // The question's own button.
        // Replies have to arrive before the result is read.
        game.awaitAnswers();
        EXPECT_TRUE(each.done());
        game.pressEscape();
        // Clears the quit request, so that it does not outlive its case.
        game.engine().quitRequested = false;
    }
}

TEST_F(Choices, ACommonPieceGoesWithoutAQuestion) {
    // The contrast to the +20 rare piece above: a single tap on the handler empties the bag.
    player().beiBaoLan = {WuPinKu::single->lanJian()};
    game.tapLabel("背包");
    game.tap("BeiBao.detailedAttributeForBeiBaoLan", 0);
    game.tap("BeiBao.fenJie");
    EXPECT_TRUE(player().beiBaoLan.empty());
}

// An offer ends only with a blessing: Esc takes the one chosen, free, as Enter does, and there is no cross.
TEST_F(Choices, EscTakesTheOfferedBlessingFree) {
    Data::PlayerData& base = player().playerData;
    // Level 21 is the first that opens the tower; the fixture's 81 is replaced along with the
    // fighting stats.
    base.jingJie = 21;
    base.Attack = 3000;
    base.Def = 1200;
    base.maxHP = 20'000;
    game.tapLabel("魔塔");
    game.tap("MoTaFight.fight");
    const auto offering = [&] { return game.shown("BuffChoice.buffGo"); };
    ASSERT_TRUE(game.playUntil(offering, 3000));
    EXPECT_ANY_THROW(game.tapLabel("关闭"));
    // Taken before the blessing, so the check below can demand a gain of exactly 10,000.
    const Long health = game.get<MoTaFight>().duel().playerData.maxHP;
    // Puts a question on top of the offer. Enter must close the question alone, which leaves the
    // offer for Esc.
    game.tapLabel("结束挑战");
    game.pressEnter(); // The question's safe answer: the run goes on.
    EXPECT_TRUE(offering());
    game.pressEscape();
    EXPECT_FALSE(offering());
    EXPECT_EQ(game.get<MoTaFight>().duel().playerData.maxHP, health + 10'000); // 大地之血, preselected.
    EXPECT_TRUE(game.sees("普通星界赐福：大地之血x1"));
    game.play(0.5);
    // No result panel after another half second means that the run was not ended by Esc.
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));
}

} // namespace
} // namespace morvane
