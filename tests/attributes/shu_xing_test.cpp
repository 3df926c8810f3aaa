/*
 * Checks the texts of the attribute panel against the veteran's known figures. The summary is
 * filled by `refreshShuXing` and the pills of one tier by `seeDetail`, so a test calls one of
 * these before it reads a column.
 */
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;

class AttributePanel : public testing::Test {
protected:
    AttributePanel() { becomeVeteran(); }

    TestGame game;
};

TEST_F(AttributePanel, ShowsTheSummary) {
    game.call("ShuXing.refreshShuXing");
    EXPECT_THAT(game.column("ShuXing.stats"),
                ElementsAre("攻击力:33423924", "防御力:926014", "生命值:129453732", "暴击基数:191310",
                            "闪避基数:289837", "速度基数:242853", "真实伤害:22149", "真实防御:18456"));
    EXPECT_THAT(game.column("ShuXing.pillTiers"),
                ElementsAre("一阶药丸服用数:36", "二阶药丸服用数:116", "三阶药丸服用数:196",
                            "四阶药丸服用数:276", "五阶药丸服用数:356", "六阶药丸服用数:436",
                            "七阶药丸服用数:516"));
    EXPECT_THAT(game.column("ShuXing.paths"),
                ElementsAre("时间系:33级", "空间系:28级", "光明系:17级", "黑暗系:9级", "雷系:44级"));
    EXPECT_EQ(game.text("ShuXing.mingwangText"), "名望:21133");
    // Fame of 21133 and luck of 1099 both lie above the top rung of their ladders, 12001 and 351,
    // where the rate is 3.2.
    EXPECT_EQ(game.text("ShuXing.mingWangTiGongJiaChengText"), "名望提供装备攻击力加成:320%(106006)");
    EXPECT_EQ(game.text("ShuXing.xingyunzhiText"), "幸运值:1099");
    EXPECT_EQ(game.text("ShuXing.xingYunZhiTiGongBaoLvText"), "幸运值提供副本爆率加成:320%");
}

TEST_F(AttributePanel, ShowsOneTierByKind) {
    // Tiers count from 0 here: the kinds 21 to 28 add up to 196, the summary's figure for the
    // third tier.
    game.call("ShuXing.seeDetail", 2);
    EXPECT_THAT(game.column("ShuXing.pillKinds"),
                ElementsAre("战力丸:21", "护体丸:22", "强心丸:23", "增伤丸:24", "闪避丸:25", "提速丸:26",
                            "真伤丸:27", "真防丸:28"));

    game.call("ShuXing.seeDetail", 1);
    const auto secondTier = ElementsAre("战力丸:11", "护体丸:12", "强心丸:13", "增伤丸:14", "闪避丸:15",
                                        "提速丸:16", "真伤丸:0", "真防丸:0");
    EXPECT_THAT(game.column("ShuXing.pillKinds"), secondTier);

    game.call("ShuXing.refreshShuXing");
    // The last tier is 6. For 7 no kinds are drawn, so the list keeps what `seeDetail(1)` left in
    // it, even after the refresh.
    game.call("ShuXing.seeDetail", 7);
    EXPECT_FALSE(game.shown("ShuXing.seeDetailGo"));
    EXPECT_TRUE(game.shown("ShuXing.seeDetai2Go"));
    EXPECT_THAT(game.column("ShuXing.pillKinds"), secondTier);
}

} // namespace
} // namespace morvane
