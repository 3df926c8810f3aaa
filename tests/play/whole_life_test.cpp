// A player who looks in once a day, from a new save to a rebirth and beyond. The test reads the record but
// never writes it: all that happens comes of taps, time in play, and absences.
#include "state/player_manager.h"
#include "support/soak/record_checks.h"
#include "support/soak/steady_player.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(WholeLife, ANewcomerIsRebornAndOutgrowsTheFirstLife) {
    PlayDriver game(Paint::nothing);
    game.random.seed(2026);
    game.getStarted();
    SteadyPlayer hero(game);
    const auto level = [] { return player().playerData.jingJie.get(); };

    const int firstLife = hero.liveUntil([&] { return level() >= 80; }, 200);
    ASSERT_GE(level(), 80);
    EXPECT_GT(player().worldData.maxAreaRecord, 5);
    EXPECT_GT(player().zhuangBeiLan.size(), 2U);
    EXPECT_GT(player().chiDanData[0].zhanHunDan, 0);
    EXPECT_GT(player().playerData.leiXi, 1);
    EXPECT_GT(player().moTa.curMax, 0);
    EXPECT_TRUE(player().shenYou.zhengFu[0]);
    EXPECT_TRUE(player().chongWu.yongYouBB);
    const Data::PlayerSaveData old = player();

    hero.beReborn();
    game.kill();
    game.launch();
    EXPECT_TRUE(game.sees("云游子(1转)"));
    EXPECT_EQ(level(), 1);
    EXPECT_GT(player().playerData.Attack, old.playerData.Attack);
    EXPECT_TRUE(player().zhuangBeiLan.empty());
    EXPECT_EQ(player().chongWuData, old.chongWuData);

    const int secondLife = hero.liveUntil([&] { return level() >= 80; }, 200);
    EXPECT_LT(secondLife, firstLife);
    EXPECT_GT(player().chiDanData[0].zhanHunDan, 0);
    EXPECT_FALSE(player().zhuangBeiLan.empty());
}

} // namespace
} // namespace morvane
