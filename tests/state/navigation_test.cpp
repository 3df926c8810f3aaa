/*
 * Drives the main panel's navigation by calling its handlers by name, then reads from the widgets
 * what shows and what is switched off. One test opens panels in turn; the other sets the player's
 * level and rebirths before it knocks at each gate.
 */
#include "state/lv_limit_controller.h"
#include "state/main_panel.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Navigation : testing::Test {
    /// The panels that show and the navigation buttons that are switched off.
    std::vector<std::string> active() {
        // A panel, ending in Obj, is listed while visible; any other widget is listed while
        // disabled. Main.xiuLianObj becomes xiuLianObj, as the prefix has five characters.
        std::vector<std::string> names;
        for (const auto& [name, widget] : game.engine().ui.widgets())
            if (name.starts_with("Main.") &&
                (name.ends_with("Obj") ? widget->visible() : !widget->state().enabled))
                names.push_back(name.substr(5));
        return names;
    }

    TestGame game;
};

TEST_F(Navigation, OnePanelShowsOverTheCultivationPanel) {
    EXPECT_THAT(active(), ElementsAre("xiuLianBt", "xiuLianObj"));
    Node subPage;
    subPage.show();
    // Opening another panel must also hide whatever is registered here.
    Main::single->closeAllObj.push_back(&subPage);

    game.call("Main.beiBao");
    EXPECT_THAT(active(), UnorderedElementsAre("beiBaoBt", "beiBaoObj", "xiuLianObj"));
    EXPECT_FALSE(subPage.visible());
    game.call("Main.sheZhi");
    EXPECT_THAT(active(), UnorderedElementsAre("sheZhiObj", "xiuLianObj"));
    game.call("Main.xiuLian");
    EXPECT_THAT(active(), ElementsAre("xiuLianBt", "xiuLianObj"));
}

TEST_F(Navigation, GatesOpenAtTheirLevelOrAfterARebirth) {
    struct Gate {
        std::string handler, panel;
        Long firstLevel;
    };
    int towersFilled = 0;
    int bossQueries = 0;
    game.get<LvLimitController>().openMoTa = [&] { ++towersFilled; };
    Main::single->findBoss = [&] { ++bossQueries; };

    for (const Gate& gate : {Gate{"moTa", "tongTian", 21},
                             {"tianFu", "wenDao", 18},
                             {"chongWu", "chongWu", 11},
                             {"shuFa", "shuFa", 15},
                             {"zhuanSheng", "zhuanSheng", 80},
                             {"worldBoss", "worldBoss", 41}}) {
        // Goes back to xiuLian first, so that a panel left open by the previous call cannot pass
        // for an admission.
        const auto admitted = [&](Long level, Long rebirths) {
            player().playerData.jingJie = level;
            player().zhuanSheng.zhuanShengCnt = rebirths;
            game.call("Main.xiuLian");
            game.call("LvLimitController." + gate.handler + "Limit");
            return game.shown("Main." + gate.panel + "Obj");
        };
        EXPECT_FALSE(admitted(gate.firstLevel - 1, 0)) << gate.panel;
        EXPECT_THAT(game.message(), testing::HasSubstr("(" + std::to_string(gate.firstLevel) + "级)"));
        EXPECT_TRUE(admitted(gate.firstLevel, 0)) << gate.panel;
        EXPECT_TRUE(admitted(1, 1)) << gate.panel;
    }
    // Each gate refuses once and admits twice, so a count of 3 would mean that a refused call ran
    // the hook as well.
    EXPECT_EQ(towersFilled, 2);
    EXPECT_EQ(bossQueries, 2);
}

} // namespace
} // namespace morvane
