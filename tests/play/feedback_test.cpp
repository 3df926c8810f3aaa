// What the game says in passing stays where it belongs: the cultivation gain on its panel, and the floating
// messages clear of the sheet that they answer and of a fight's title, fighters and buttons.
#include "platform/text.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/test_service.h"
#include "support/veteran.h"
#include "support/window/feedback_checks.h"
#include "support/window/play_driver.h"
#include "worldboss/event_calendar.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <filesystem>

namespace morvane {
namespace {

/// Plays on until a cultivation tick has just floated its gain.
bool playToATick(PlayDriver& game) {
    const auto gainShown = [&] {
        const auto& messages = game.rows("Game.floatingMessages");
        return std::ranges::any_of(messages, [](const Row& message) { return !message.sprite.empty(); });
    };
    return game.playUntil([&] { return !gainShown(); }, 2) && game.playUntil(gainShown, 6);
}

struct FightScreen {
    const char* name;
    std::vector<const char*> taps; ///< Labels, or handlers with a dot, with an argument after a colon.
};

const FightScreen fightScreens[] = {
    {"world", {"世界", "World.openChapter:1", "WorldFight.fight:1"}},
    {"expedition-boss", {"神游", "ShenYouFight.fight:1"}},
    {"desire-tower", {"魔塔", "MoTaFight.fight"}},
    {"endless-tower", {"魔塔", "无尽之塔", "MoTaFight1.fight"}},
    {"dungeon", {"世界", "副本", "TeShuFight.fight:1"}},
    {"world-boss", {"世界Boss", "WorldBossFight.fight:1"}},
};

void tapAlong(PlayDriver& game, const std::vector<const char*>& taps) {
    for (const std::string_view step : taps) {
        const std::size_t colon = step.find(':');
        if (step.find('.') == std::string_view::npos)
            game.tapLabel(step);
        else if (colon == std::string_view::npos)
            game.tap(step);
        else
            game.tap(step.substr(0, colon), std::stoi(std::string(step.substr(colon + 1))));
        game.awaitAnswers();
    }
}

TEST(Feedback, TheCultivationGainAndTheMessagesKeepOffEveryFightScreen) {
    TestService service;
    PlayDriver game{service};
    game.getStarted();
    game.clock.set(eventStart().date().plusHours(12));
    for (const FightScreen& screen : fightScreens) {
        SCOPED_TRACE(screen.name);
        becomeVeteran();
        player().worldData.maxAreaRecord = 3;
        player().beiBaoLan.clear();
        tapAlong(game, screen.taps);
        ASSERT_TRUE(game.shown("FightScreen.zhanDouGo"));
        ASSERT_TRUE(playToATick(game));
        game.settle();
        for (const std::string& fault : cultivationChipOnAFullScreen(game.window())) ADD_FAILURE() << fault;
        if (&screen == fightScreens) game.look("fight-tick");
        // The longest line that the game floats keeps clear of the fight's title, progress and controls too.
        game.engine().messages.post("白金级冒险家一级(41级)可进入世界Boss攻坚战", 1);
        game.look(formatted("fight-message-{0}", screen.name));
        // A sheet in front of the fight has the lane along the top, as everywhere.
        if (&screen == fightScreens) {
            game.tapLabel("属性对比");
            game.look("fight-message-comparison");
            game.pressEscape();
        }
        game.restart();
    }
    ASSERT_TRUE(playToATick(game));
    EXPECT_TRUE(game.sees("14162"));
    game.look("cultivation-gain");
}

/// A late game that has stored offline fights for the next start to pay.
void leaveWithOfflineFights(PlayDriver& game) {
    becomeVeteran();
    player().worldData.maxAreaRecord = 3;
    player().beiBaoLan.clear();
    game.close();
}

/// Taps through the sheets in front, from the first to the last, as a player reads them.
void readInOrder(PlayDriver& game, const std::vector<const char*>& ways) {
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        game.look(formatted("start-{0}", way));
        EXPECT_NO_THROW(game.tap(way));
    }
    EXPECT_EQ(game.front()->property("level").toInt(), 0);
}

TEST(Feedback, AStartAfterAnAbsenceReadsTheSummaryBeforeThePayout) {
    PlayDriver game;
    game.getStarted();
    leaveWithOfflineFights(game);
    game.clock.advance(hour);
    game.launch();
    readInOrder(game, {"LiXian.liXianGo.close", "ResultPanel.close"});
}

TEST(Feedback, ANewDataFolderReadsTheHelpFirst) {
    PlayDriver game;
    game.getStarted();
    leaveWithOfflineFights(game);
    for (const char* name : {"/preferences", "/preferences.previous"})
        std::filesystem::remove(game.folder.path() + name);
    game.clock.advance(hour);
    game.launch();
    readInOrder(game,
                {"PlayerManager.xinShouShuoMingGo.close", "LiXian.liXianGo.close", "ResultPanel.close"});
}

struct LockedFeature {
    const char* label;
    Long firstLevel;
};

const LockedFeature lockedFeatures[] = {
    {"天赋", 18}, {"术法", 15}, {"魔塔", 21}, {"宠物", 11}, {"转生", 80}, {"世界Boss", 41},
};

std::string lockSeen(PlayDriver& game, std::string_view label) {
    game.play(0.1);
    game.settle();
    return lockOn(game.window(), label);
}

TEST(Feedback, ALockedFeatureShowsItsLevelUntilItOpens) {
    PlayDriver game;
    game.getStarted();
    game.look("locks-new");
    for (const LockedFeature& feature : lockedFeatures) {
        SCOPED_TRACE(feature.label);
        const std::string caption = formatted("{0}级", feature.firstLevel);
        player().playerData.jingJie = feature.firstLevel - 1;
        EXPECT_EQ(lockSeen(game, feature.label), caption);
        game.tapLabel(feature.label);
        EXPECT_TRUE(game.sees(formatted("({0}级)", feature.firstLevel)));
        game.look(formatted("gate-{0}", feature.firstLevel));
        player().playerData.jingJie = feature.firstLevel;
        EXPECT_EQ(lockSeen(game, feature.label), "");
        player().playerData.jingJie = 1;
        game.play(1);
    }
    player().zhuanSheng.zhuanShengCnt = 1;
    for (const LockedFeature& feature : lockedFeatures) EXPECT_EQ(lockSeen(game, feature.label), "");
}

/// A control that a gate keeps shut: it wears a lock with what opens the gate, and still answers a tap.
struct GatedControl {
    const char* name;
    /// Puts the character just short of the gate, or just at it.
    void (*arrange)(bool atTheGate);
    std::vector<const char*> way; ///< As tapAlong takes them.
    const char* control;          ///< Its caption.
    const char* lock;
    const char* refusal; ///< Null where the gate switches the control off instead.
};

void atLevel(Long shortOfIt, bool atTheGate) {
    player().playerData.jingJie = atTheGate ? shortOfIt + 1 : shortOfIt;
}

const GatedControl gatedControls[] = {
    {"hatching",
     [](bool atTheGate) {
         atLevel(20, atTheGate);
         player().chongWu.beiBaoLan = {WuPinKu::single->shenMiChongWuDan()};
     },
     {"宠物", "宠物蛋", "ChongWu.detailedAttributeForBeiBaoLan:0"},
     "孵化",
     "21级",
     "白银级冒险家一级可使用"},
    {"forest",
     [](bool atTheGate) { atLevel(20, atTheGate); },
     {"世界", "副本"},
     "萦纡之森(普通)",
     "21级",
     "白银级冒险家一级(21级)开放萦纡之森(普通)"},
    {"hard-forest",
     [](bool atTheGate) { atLevel(40, atTheGate); },
     {"世界", "副本"},
     "萦纡之森(困难)",
     "41级",
     "白金级冒险家一级(41级)开放萦纡之森(困难)"},
    {"treasure",
     [](bool atTheGate) { atLevel(40, atTheGate); },
     {"世界", "副本"},
     "藏宝之地(普通)",
     "41级",
     "白金级冒险家一级(41级)开放藏宝之地(普通)"},
    {"hard-treasure",
     [](bool atTheGate) { atLevel(60, atTheGate); },
     {"世界", "副本"},
     "藏宝之地(困难)",
     "61级",
     "大师级冒险家一级(61级)开放藏宝之地(困难)"},
    {"cloud-save", [](bool atTheGate) { atLevel(14, atTheGate); }, {"设置"}, "上传存档", "15级", nullptr},
    {"spell",
     [](bool atTheGate) {
         atLevel(20, atTheGate);
         player().beiDongShuFaLv.at(0).shiJianXi = 1;
     },
     {"术法", "ShuFa.seeMore:1000"},
     "学习",
     "21级",
     "白银级冒险家一阶可升级"},
    {"second-rebirth",
     [](bool atTheGate) {
         atLevel(99, atTheGate);
         player().zhuanSheng.zhuanShengCnt = 1;
     },
     {"转生", "ZhuanSheng.askRebirth"},
     "确认转生",
     "100级",
     "境界不足无法转生"},
    {"rank",
     [](bool atTheGate) { player().wenDaoData.ZhiJie = atTheGate ? "中阶术士" : "初阶术士"; },
     {"炼丹", "LianDan.choice:4001"},
     "炼制一颗",
     "中阶术士",
     "职阶达到中阶术士可炼制"},
    {"rebirth-before-rank",
     [](bool atTheGate) {
         player().wenDaoData.ZhiJie = "术法大师";
         player().zhuanSheng.zhuanShengCnt = atTheGate ? 1 : 0;
     },
     {"炼丹", "LianDan.choice:6001"},
     "炼制十颗",
     "一次转生",
     "需一次转生"},
};

void backHome(PlayDriver& game) {
    for (int layer = 0; layer < 4 && game.front(); ++layer) game.pressEscape();
    game.play(1);
}

TEST(Feedback, AGatedControlShowsWhatOpensItAndStillAnswers) {
    PlayDriver game;
    game.getStarted();
    const Data::PlayerSaveData newcomer = player();
    for (const GatedControl& gated : gatedControls) {
        SCOPED_TRACE(gated.name);
        gated.arrange(false);
        tapAlong(game, gated.way);
        EXPECT_EQ(lockSeen(game, gated.control), gated.lock);
        game.look(formatted("lock-{0}", gated.name));
        if (gated.refusal) {
            game.tapLabel(gated.control);
            EXPECT_TRUE(game.sees(gated.refusal));
        } else {
            EXPECT_THROW(game.tapLabel(gated.control), std::runtime_error);
        }
        backHome(game);
        gated.arrange(true);
        tapAlong(game, gated.way);
        EXPECT_EQ(lockSeen(game, gated.control), "");
        backHome(game);
        player() = newcomer;
    }
}

/// Looks at the messages on screen at each size that the game promises, and fails on any that lies over the
/// sheet in front or beside a newer one.
void expectClearMessages(PlayDriver& game, std::string_view picture) {
    for (const QSize size : {QSize(360, 640), QSize(450, 800), QSize(768, 1024)}) {
        game.window().resize(size);
        for (int pass = 0; pass < 3; ++pass) game.settle();
        SCOPED_TRACE(formatted("{0} at {1} x {2}", picture, size.width(), size.height()));
        ASSERT_FALSE(game.rows("Game.floatingMessages").empty());
        for (const std::string& fault : messagesOverTheSheet(game.window())) ADD_FAILURE() << fault;
        for (const std::string& fault : messagesPiledUp(game.window())) ADD_FAILURE() << fault;
    }
    game.look(picture);
    game.window().resize(450, 800);
    game.play(1);
}

TEST(Feedback, FloatingMessagesLeaveTheSheetThatTheyAnswerInView) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    player().beiBaoLan = {bestPiece("暗剑-雷影", 14)};
    for (int stock = 0; stock <= static_cast<int>(Stock::recastHammers); ++stock)
        held(static_cast<Stock>(stock)) = 987'654'321'012'345;
    game.tap("Main.beiBao");
    game.tap("BeiBao.detailedAttributeForBeiBaoLan", 0);
    game.tap("BeiBao.qiangHua");
    game.tap("QiangHua.qiangHua");
    expectClearMessages(game, "message-enhancement");
    for (int tap = 0; tap < 3; ++tap) game.tap("QiangHua.qiangHua");
    expectClearMessages(game, "message-fast-taps");

    game.pressEscape();
    game.tapLabel("合成");
    game.tap("HeCheng.choice", 3006);
    game.tap("HeCheng.heCheng");
    expectClearMessages(game, "message-recipe");
    held(Stock::starStones) = 0;
    game.tap("HeCheng.heCheng");
    game.tap("HeCheng.heCheng");
    expectClearMessages(game, "message-recipe-refused");

    // The longest line that the game floats, and a message of two lines, keep to the lane too.
    game.engine().messages.post("白金级冒险家一级(41级)可进入世界Boss攻坚战", 1);
    expectClearMessages(game, "message-long");
    game.engine().messages.post("获得广告卡x1\n广告卡每日清0,请及时使用", 1);
    expectClearMessages(game, "message-two-lines");
}

} // namespace
} // namespace morvane
