// Plans the tour that measure.py takes through the real window. It plays a late save through the screens,
// and leaves that save and the place of each tap in the current folder.
#include "combat/field/world_fight.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "support/full_save.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"
#include "support/window/scene_items.h"
#include "support/window/stop.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace morvane {
namespace {

/// Where the veteran needs long enough for each kill that the run lasts over ten minutes.
constexpr int fightArea = 100;

// clang-format off
const std::vector<std::vector<Stop>> outings{
    {"签到", "Esc"}, {"心法", "Esc"}, {"称号", "Esc"},
    {"宠物", "魔法", "能力", "宠物蛋", {"ChongWu.detailedAttributeForBeiBaoLan", 0}, "Esc", "宠物栏",
     {"ChongWuLan.choiceChongWu", 0}, "Esc", "Esc", "Esc"},
    {"合成", {"HeCheng.choice", 1001}, "Esc", "Esc"},
    {"炼丹", {"LianDan.choice", 1001}, "Esc", "Esc"},
    {"神游", "Esc"},
    {"世界Boss", {"WorldBoss.openGongJianBang", 1}, "Esc", {"WorldBoss.openGongJianBang", 2}, "Esc", "Esc"},
    {"商店", "兑换商店", "宠物商店", "广告卡商店", "看广告", "Esc", "Esc"},
    {"排行榜", "宠物榜", "Esc"},
    {"设置", "下载存档", "Esc", "新手指引", "Esc"},
    {"背包", {"BeiBao.detailedAttributeForZhuangBeiLan", 0}, "BeiBao.qiangHua", "Esc", "材料", "一键分解"},
    {"天赋"},
    {"术法", {"ShuFa.seeMore", 3000}, "Esc"},
    // The tower, first, clears a blessing of an earlier day, which would keep the rebirth question shut.
    {"魔塔", "MoTa.ciFuGo.open", "Esc", "无尽之塔"},
    // Without the blessing's lines the pills are in view.
    {"属性", {"ShuXing.seeDetail", 0}},
    {"修炼", "转生", "ZhuanSheng.askRebirth", "Esc", "冥想", {"ZhuanSheng.choice", 1}, "Esc", "Esc"},
    {"世界", "副本", "Esc", {"World.openChapter", 4}},
    {{"WorldFight.fight", fightArea}, "属性对比", "Esc"},
};
// clang-format on

/// The sheets that the game brings up by itself, so that no tap can be timed. The tour opens all the others.
const Names unasked{"BuffChoice.buffGo",
                    "ChongWu.hatchedGo",
                    "ChongWu.tipsGo",
                    "LiXian.liXianGo",
                    "PlayTime.notice",
                    "PlayerManager.xiuGaiName",
                    "PlayerSaveProgress.noticeGo",
                    "ResultPanel.zhanDouShouYiGo",
                    "UpData.version",
                    "XiuLian.yichangGo"};

class ClickWatcher final : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) last = static_cast<QMouseEvent*>(event)->pos();
        return false;
    }

    QPoint last;
};

TEST(Tour, Plan) {
    PlayDriver game;
    game.getStarted();
    player() = fullSave();
    becomeVeteran();
    player().playerData.maxHP = 300'000'000'000;
    player().worldData.maxMapRecord = 4;
    player().worldData.maxAreaRecord = fightArea;
    game.restart();
    game.files.write("saveData.vardenix", PlayerSaveProgress::single->savedBytes());
    // A game started on this save at once pays no time away, so nothing stands before the home page: the real
    // window is started with its clock at this second.
    std::ofstream("clock.txt") << game.clock.unixSeconds() + 1 << '\n';

    Names unseen = layersIn(*game.window().contentItem());
    ClickWatcher clicks;
    game.window().installEventFilter(&clicks);
    std::ofstream plan("tour.txt");
    for (const auto& outing : outings) {
        for (const Stop& stop : outing) {
            const bool overFight = WorldFight::single->running();
            const int scrolls = scrollsSoFar();
            take(game, stop);
            // measure.py only clicks where the plan did, so each control has to be in view.
            EXPECT_EQ(scrollsSoFar(), scrolls) << stop.name << " had to be scrolled to";
            game.play(0.4);
            game.settle();
            unseen.erase(nameOf(*game.front()));
            plan << stop.name << ' ' << clicks.last.x() << ' ' << clicks.last.y() << ' ' << overFight << '\n';
        }
    }
    EXPECT_EQ(unseen, unasked);
    game.play(600);
    EXPECT_TRUE(WorldFight::single->running()) << game.text("FightScreen.fightText");
}

} // namespace
} // namespace morvane
