// Walks every page, sheet and fight screen, with a new save, one of a few weeks and a late one, and looks at
// each at the sizes of a small phone, the usual one and a tablet.
#include "platform/text.h"
#include "rules/items/equipment.h"
#include "rules/items/pills.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "support/full_save.h"
#include "support/test_service.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"
#include "support/window/scene_items.h"
#include "support/window/stop.h"
#include "worldboss/event_calendar.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <set>

namespace morvane {
namespace {

// Besides the stops that any walk knows, "Play" is some seconds of play, "Leave" as many Esc as it takes to
// leave a fight and its results, and "Clock" sets the clock to some minutes after the first day of the world
// boss began.

/// The furthest area that a save has reached, where its fights take place.
struct Reach {
    int chapter;
    int area;
};

std::vector<std::vector<Stop>> outings(Reach reach) {
    // clang-format off
    return {
        {"签到", "Esc"}, {"心法", "Esc"}, {"称号", "Esc"},
        {"宠物", "魔法", "能力", "宠物蛋", "宠物栏", "Esc", "Esc"},
        {"合成", {"HeCheng.choice", 1001}, "Esc", "Esc"},
        {"炼丹", {"LianDan.choice", 1001}, "Esc", "Esc"},
        {"世界Boss", {"WorldBoss.openGongJianBang", 1}, "Esc", {"WorldBoss.openGongJianBang", 2}, "Esc",
         {"WorldBossFight.fight", 1}, {"Play", 2}, "Leave", "修炼"},
        {"商店", "兑换商店", "宠物商店", "广告卡商店", "看广告", "Esc", "Esc"},
        {"排行榜", "宠物榜", "Esc"},
        {"设置", "下载存档", "Esc", "新手指引", "Esc", "Esc"},
        {"属性", {"ShuXing.seeDetail", 0}, "Esc"},
        {"背包", "材料", "一键分解", "Esc"},
        {"天赋", {"WenDao.caiLiao", 101}, {"WenDao.caiLiao", 505}},
        {"术法", {"ShuFa.seeMore", 3000}, "Esc"},
        // The tower, first, clears a blessing of an earlier day, which would keep the rebirth question shut.
        {"魔塔", "MoTa.ciFuGo.open", "Esc", {"MoTaFight.fight", 1}, {"Play", 7}, "Leave",
         "无尽之塔", {"MoTaFight1.fight", 1}, {"Play", 1}, "Leave"},
        {"修炼", "转生", "ZhuanSheng.askRebirth", "Esc", "冥想", {"ZhuanSheng.choice", 1}, "Esc", "Esc"},
        {"世界", "副本", {"TeShuFight.fight", 1}, {"Play", 2}, "Leave", "Esc", "修炼"},
        {"世界", {"World.openChapter", reach.chapter}, {"WorldFight.fight", reach.area}, {"Play", 2}, "属性对比",
         "Esc", "Leave", "Esc"},
        {"神游", {"ShenYouFight.fight", 1}, {"Play", 2}, "Leave", "修炼"},
    };
    // clang-format on
}

/// The stops that need something to choose, which a new save does not have yet.
std::vector<std::vector<Stop>> lateOutings() {
    // clang-format off
    return {
        {"宠物", "宠物蛋", {"ChongWu.detailedAttributeForBeiBaoLan", 0}, "Esc", "宠物栏", {"ChongWuLan.choiceChongWu", 0},
         "Esc", "Esc", "Esc"},
        {"背包", {"BeiBao.detailedAttributeForZhuangBeiLan", 0}, "BeiBao.qiangHua", "Esc", "Esc"},
    };
    // clang-format on
}

/// The level of a layer that covers the whole window, as Layers.qml has it.
constexpr int screenLevel = 3;

/// What the game brings up only in a moment that this walk does not meet: a pet just hatched, a pet's new
/// quality, a minor's play time, the naming of a newcomer, trouble with the save, a new version, a ban. Each
/// is looked at in the play test of its own feature.
const Names unasked{
    "ChongWu.hatchedGo",           "ChongWu.tipsGo", "PlayTime.notice",  "PlayerManager.xiuGaiName",
    "PlayerSaveProgress.noticeGo", "UpData.version", "XiuLian.yichangGo"};

class Tour : public testing::Test {
protected:
    Tour() {
        game.getStarted();
        game.clock.set(eventStart().date().plusHours(12)); // The world bosses can be fought.
    }

    /// A save that is new in all but its level, which opens every feature, and a first area behind it.
    static void beNew() {
        player().playerData.jingJie = 81;
        player().worldData.maxAreaRecord = 2;
    }

    /// A few weeks in: one rebirth, a backpack half full, a bar of pieces at +12, amounts of seven or eight
    /// digits and three pets.
    static void beMiddle() {
        Data::PlayerSaveData& save = player();
        save.playerData.jingJie = 118;
        save.worldData.maxAreaRecord = 2;
        save.zhuanSheng.zhuanShengCnt = 1;
        save.money.xingShi = 12'345'678;
        save.money.xingJing = 234'567;
        save.money.daoShi = 4'321;
        save.money.guangGaoKa = 3;
        save.money.guangGaoKaGouMai = 40;
        save.beiBaoLan.clear();
        save.zhuangBeiLan.clear();
        for (const EquipmentClass kind : equipmentClasses) {
            save.beiBaoLan.push_back(WuPinKu::single->make(kind, Quality::advanced, 7));
            save.zhuangBeiLan.push_back(WuPinKu::single->make(kind, Quality::rare, 12));
        }
        for (const Pill& pill : pillCatalogue)
            save.beiBaoLan.push_back(WuPinKu::single->make(pill.kind, 4, 12'345'678));
        save.chongWuData = WuPinKu::single->make(PetSpecies::fish);
        save.chongWuData.Lv = 23;
        save.chongWuData.Exp = 1'234;
        save.chongWu.yongYouBB = true;
        save.chongWuLan = {WuPinKu::single->make(PetSpecies::rabbit),
                           WuPinKu::single->make(PetSpecies::starfish)};
    }

    static void beLate() {
        player() = fullSave();
        becomeVeteran();
        player().playerData.maxHP = 300'000'000'000;
        player().worldData.maxMapRecord = 4;
        player().worldData.maxAreaRecord = 100;
        player().name = "独孤求败者";
        player().zhuanSheng.zhuanShengCnt = 4;
        for (const TitleInfo& title : titleTable) earnTitle(title.title, 5);
        player().chengHao = titleText(Title::abyssConqueror, 3); // The longest.
    }

    void visit(const Stop& stop) {
        if (stop.name == "Leave")
            leaveTheFight();
        else if (stop.name == "Clock")
            game.clock.set(eventStart().date().plusSeconds(60.0 * *stop.argument));
        else if (stop.name == "Play")
            game.play(*stop.argument);
        else
            take(game, stop);
        game.play(0.4);
        game.awaitAnswers();
    }

    /// Whether a fight, its results or anything else that takes the whole window is in front.
    bool overTheWindow() { return game.front() && game.front()->property("level").toInt() >= screenLevel; }

    void leaveTheFight() {
        for (int keys = 0; keys < 5 && overTheWindow(); ++keys) {
            if (game.canTap("MoTaFight.stopForce")) // An offer of blessings has no way back but the end.
                game.tap("MoTaFight.stopForce");
            else
                game.pressEscape();
            game.play(0.4);
        }
    }

    /// What every screen must hold at every size: `look` checks its layout, where the floating messages lie
    /// and that no fight screen shows the cultivation gain.
    void inspect(const std::string& picture) {
        game.settle();
        for (const QQuickItem* item : visibleItems(*game.window().contentItem()))
            if (item->property("built").isValid()) unseen.erase(nameOf(*item));
        game.look(picture);
    }

    /// An hour away brings up the offline fights and the offline earnings, which are read and closed in turn.
    void comeBack(std::string_view save) {
        game.restart(3600);
        game.awaitAnswers();
        inspect(formatted("tour-{0}-back", save));
        walk(formatted("{0}-back", save), {{"Esc", "Esc", "Esc"}});
    }

    void walk(std::string_view save, const std::vector<std::vector<Stop>>& plan) {
        for (std::size_t outing = 0; outing < plan.size(); ++outing) {
            for (std::size_t stop = 0; stop < plan[outing].size(); ++stop) {
                const Stop& here = plan[outing][stop];
                SCOPED_TRACE(formatted("{0} {1}", here.name, here.argument.value_or(0)));
                visit(here);
                inspect(formatted("tour-{0}-{1:02}-{2}", save, outing, stop));
            }
        }
    }

    TestService service;
    PlayDriver game{service};
    Names unseen = layersIn(*game.window().contentItem());
};

TEST_F(Tour, ANewSave) {
    beNew();
    game.play(0.4);
    inspect("tour-new-home");
    walk("new", outings({1, 1}));
    comeBack("new");
}

TEST_F(Tour, AMiddleSave) {
    beMiddle();
    game.play(0.4);
    inspect("tour-middle-home");
    walk("middle", outings({1, 1}));
    walk("middle-more", lateOutings());
}

TEST_F(Tour, ALateSave) {
    beLate();
    game.play(0.4);
    inspect("tour-late-home");
    walk("late", outings({4, 100}));
    walk("late-more", lateOutings());
    // A boss of the expedition wants room in the backpack for what it leaves, and so does a claim of the
    // world boss.
    player().beiBaoLan.resize(40);
    // clang-format off
    walk("late-boss", {
        {"神游", {"ShenYouFight.fight", 1}, {"Play", 2}, "Leave", "Esc"}, // From home.
        // The next day of the event: its morning, a try, and its evening.
        {{"Clock", 34 * 60}, "世界Boss", {"WorldBossFight.fight", 1}, {"Play", 85}, "Leave", {"Clock", 44 * 60 + 30},
         "Esc"},
    });
    // clang-format on
    comeBack("late");
    EXPECT_EQ(unseen, unasked);
}

} // namespace
} // namespace morvane
