// The screens where a switched-off control says why, or a question comes before what cannot be undone, with a
// new, a middle and a late save whose backpack is full, looked at the sizes of a small phone, the usual one
// and a tablet.
#include "growth/studies/spells.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"
#include "support/soak/stages.h"
#include "support/test_service.h"
#include "support/window/play_driver.h"
#include "support/window/stop.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace morvane {
namespace {

using Place = std::vector<Stop>;

std::vector<Place> places() {
    // clang-format off
    return {
        {"术法", {"ShuFa.seeMore", 3000}}, {"炼丹", {"LianDan.choice", 1001}}, {"合成", {"HeCheng.choice", 1001}},
        {"商店"}, {"商店", "宠物商店"}, {"宠物", "宠物蛋", {"ChongWu.detailedAttributeForBeiBaoLan", 0}},
        {"宠物", "培养"}, {"宠物", "魔法"}, {"背包", "一键分解"}, {"背包", "物品", {"BeiBao.detailedAttributeForBeiBaoLan", 2}},
        {"背包", {"BeiBao.detailedAttributeForZhuangBeiLan", 0}}, {"背包", {"BeiBao.detailedAttributeForZhuangBeiLan", 0}, "重铸"},
        {"魔塔", "无尽之塔"}, {"签到"}, {"神游"}, {"设置"}, {"设置", "退出登录"}, {"设置", "上传存档"},
    };
    // clang-format on
}

class Reasons : public testing::TestWithParam<Stage> {
protected:
    Reasons() { game.getStarted(); }

    void lookAround(std::string_view save) {
        game.play(0.4);
        const std::vector<Place> plan = places();
        for (std::size_t place = 0; place < plan.size(); ++place) {
            game.call("Main.xiuLian");
            for (int keys = 0; keys < 4 && game.front() && game.front()->property("level").toInt() > 1;
                 ++keys)
                game.pressEscape();
            try {
                for (const Stop& stop : plan[place]) {
                    take(game, stop);
                    game.play(0.2);
                    game.awaitAnswers();
                }
            } catch (const std::runtime_error&) {
                continue; // A save without that item.
            }
            game.play(1.2); // The floating messages go.
            game.look(formatted("reasons-{0}-{1:02}", save, place));
        }
    }

    TestService service;
    PlayDriver game{service};
    SeededRandom chance{33};
};

TEST_P(Reasons, FitTheScreen) {
    const Stage stage = GetParam();
    if (stage == Stage::early) {
        player().playerData.jingJie = 81;
        player().beiBaoLan = {WuPinKu::single->lanJian()};
    } else {
        advanceTo(stage, chance);
    }
    if (stage == Stage::late) {
        while (player().beiBaoLan.size() < backpackCapacity)
            player().beiBaoLan.push_back(player().beiBaoLan.back());
        player().beiBaoLan.at(2) = WuPinKu::single->make(Consumable::sweepPotion, 3);
        player().saoDangCnt = 0;
        findSpell(3000)->level() = Spell::topLevel;
    }
    lookAround(stage == Stage::early ? "new" : stage == Stage::middle ? "middle" : "full");
}

INSTANTIATE_TEST_SUITE_P(Save, Reasons, testing::Values(Stage::early, Stage::middle, Stage::late));

} // namespace
} // namespace morvane
