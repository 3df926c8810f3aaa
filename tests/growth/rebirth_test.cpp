/*
 * Checks what a rebirth carries over, resets and demands, and the meditation that strengthens
 * stats for stones. A rebirth compares the level with a threshold that rises with each one, then
 * rebuilds the record and saves it. Meditation takes a chosen stat first and a tier second, pays
 * in stones and is limited by an allowance. The large test builds its expected record from a copy
 * made before the rebirth, so a field not named there must come through unchanged.
 */
#include "growth/rebirth.h"
#include "platform/text.h"
#include "support/full_save.h"
#include "support/saving.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Rebirth, CarriesHalfOfTheTotalByAFloatStepButNeverLowersAStat) {
    constexpr Long big = 1 << 23;
    // Half of 1001 is 500, which replaces 400 but not 600. The last total is 2^24 + 3, which a
    // float can't hold: it rounds to 2^24 + 4, whose half is big + 2, where whole numbers would
    // give big + 1.
    for (const auto& [baseAttack, total, carried] :
         {std::array<Long, 3>{600, 1001, 600}, {400, 1001, 500}, {0, 2 * big + 3, big + 2}}) {
        Data::PlayerData base, totals;
        base.Attack = baseAttack;
        totals.Attack = total;
        EXPECT_EQ(carriedValue(infoOf(Stat::attack), base, totals), carried);
    }
}

TEST(Rebirth, NeedsTwentyMoreLevelsEachTimeAndNoBlessing) {
    TestGame game;
    const auto attemptAt = [&](Long level) {
        player().playerData.jingJie = level;
        game.call("ZhuanSheng.zhuanSheng");
        return game.message();
    };
    // Each rebirth puts the level back, so it is set anew for every attempt, one below the
    // threshold and then on it.
    for (const Long level : {80, 100, 120}) {
        EXPECT_EQ(attemptAt(level - 1), "境界不足无法转生");
        EXPECT_EQ(attemptAt(level), "转生成功!");
    }
    player().moTa.ciFuBuff = 1;
    // The level is far too low as well, but the blessing is what gets reported, so it is checked
    // first.
    EXPECT_EQ(attemptAt(1), "拥有星界赐福无法进行转生");
    EXPECT_EQ(player().zhuanSheng.zhuanShengCnt, 3);
}

/// Progress in everything that a rebirth resets, and in its neighbours that it keeps.
void liveALongLife() {
    // The reference is bound to the player's own record, so the lines below change the game's
    // state and not a copy.
    Data::PlayerSaveData& save = player() = fullSave();
    becomeVeteran();
    // A blessing in here would block the rebirth.
    save.moTa = {};
    save.moTa.curMax = 70;
    save.playerData.Exp = save.playerData.mingWang = save.playerData.xingYunZhi = 9;
    save.playerData.mingWangAttackAdd = save.playerData.xingYunZhiBaoLvAdd = save.wenDaoData.shuFaJiaCheng =
        0.6f;
    save.worldData.maxMapRecord = save.worldData.maxAreaRecord = save.worldData.gongLueRecord[40] = 5;
    // Index 10 is the first flag after the ten that a rebirth leaves set.
    save.shenYou.zhengFu[10] = save.shenYou.shenYouing = true;
    save.saoDangCnt = save.liXianFightCnt = save.shangDian.daoShiDuiHuan = save.shenYou.shenYouCnt = 3;
    save.zhuanSheng.minXiangCnt = 1;
}

TEST(Rebirth, ResetsWhatItShouldKeepsTheRestAndMatchesItsPreview) {
    TestGame game;
    liveALongLife();
    game.call("ZhuanSheng.refreshZhuanShengPanel");
    Data::PlayerSaveData expected = player();
    game.call("ZhuanSheng.zhuanSheng");

    Data::PlayerData base;
    base.jingJie = 1;
    base.getExp = expected.playerData.getExp;
    base.HP = expected.playerData.HP;
    auto preview = game.rows("ZhuanSheng.carriedStats").begin();
    for (const StatInfo& stat : statTable) {
        // Taken from the result, so this loop proves only that the preview agrees with it. The
        // amounts themselves are checked by the test of carriedValue.
        base.*stat.field = player().playerData.*stat.field;
        EXPECT_EQ(preview++->detail, formatted("{0}:{1}", stat.name, base.*stat.field));
    }
    // Makes sure that the rebirth did carry something over, as equal values would hide a missing
    // step.
    EXPECT_GT(base.baoJiJiShu, expected.playerData.baoJiJiShu);
    expected.playerData = base;
    expected.zhuanSheng = {.zhuanShengCnt = 1,
                           .zhuanShengFinallyExp = 0.6f + 0.2f,
                           .zhuanShengChiDanExt = 1,
                           .zhuanShengTianFuExt = 12,
                           .zhuanShengJingJieYaZhiExt = 10,
                           .zhuanShengTeShuFuBenExt = 1,
                           .minXiangLimitCnt = 1};
    expected.worldData.maxMapRecord = 2;
    expected.worldData.maxAreaRecord = 11;
    // The first ten areas end up conquered, and resize() fills the other 190 with false.
    expected.shenYou.zhengFu.assign(10, true);
    expected.shenYou.zhengFu.resize(200);
    expected.shenYou.shenYouing = false;
    expected.saoDangCnt = expected.liXianFightCnt = 0;
    expected.shopRefreshTime = expected.saoDangRefreshTime = game.clock.now();
    expected.wenDaoData = {.ZhiJie = "入门术士"};
    expected.money.zhenHunShiSuiPian = expected.money.zhenHunShi = expected.money.wuJinSuiPian = 0;
    expected.shangDian = {};
    expected.moTa = {};
    expected.caiLiao = {};
    expected.chiDanData.assign(20, {});
    expected.beiDongShuFaLv.assign(10, {});
    expected.zhuangBeiLan = expected.zhuangBeiLan2 = expected.zhuangBeiLan3 = expected.beiBaoLan = {};
    // The rebirth saves once, and that save counts itself.
    ++expected.saveCount;
    EXPECT_EQ(encodeSave(player()), encodeSave(expected));
    EXPECT_TRUE(isSaved());
}

TEST(Meditation, EachStatAndTierHasItsBonusAndPrice) {
    TestGame game;
    player().zhuanSheng.zhuanShengCnt = 23;
    // All four tiers of a stat cost 750000 together. Dodge skips the first, which costs 50000, so
    // the stones come out at exactly zero.
    player().money.zhenHunShi = 6 * 750000 - 50000;
    game.call("ZhuanSheng.refreshZhuanShengPanel");
    for (int stat = 1; stat <= 6; ++stat) {
        // Dodge goes without the first tier, to tell it from speed.
        for (int tier = stat == 5 ? 2 : 1; tier <= 4; ++tier) {
            game.call("ZhuanSheng.choice", stat);
            game.call("ZhuanSheng.minXiang", tier);
        }
    }
    // Dodge shows 47 where speed has 57, the difference being the first tier's 10.
    EXPECT_EQ(game.text("ZhuanSheng.mxAddText"),
              "攻击力+37%\n防御力+37%\n生命值+46%\n暴击基数+57%\n速度基数+57%\n闪避基数+47%");
    EXPECT_EQ(game.text("ZhuanSheng.mxCntText2"), "冥想次数:23/24");
    EXPECT_EQ(game.rows("ZhuanSheng.mxLeiXingText")[2].title, "特级冥想(+15%)");
    EXPECT_EQ(player().money.zhenHunShi, 0);
    // Meditation alone doesn't write the save.
    EXPECT_FALSE(isSaved());
}

TEST(Meditation, NothingIsTakenWithoutAStatATierTheStonesOrAnAllowance) {
    TestGame game;
    player().money.zhenHunShi = 99999;
    game.call("ZhuanSheng.refreshZhuanShengPanel");
    // Neither a stat beyond the sixth nor a tier beyond the fourth is accepted, and both pass
    // without a message.
    game.call("ZhuanSheng.choice", 7);
    game.call("ZhuanSheng.minXiang", 1);
    game.call("ZhuanSheng.choice", 3);
    game.call("ZhuanSheng.minXiang", 5);
    EXPECT_EQ(game.message(), "");

    // The first tier leaves 49999 stones, too few for another, yet the answer names the allowance:
    // it is checked before the stones.
    for (const auto& [tier, answer] :
         {std::pair{2, "镇魂石不足"}, {1, "冥想完成"}, {1, "已达最大冥想上限"}}) {
        game.call("ZhuanSheng.minXiang", tier);
        EXPECT_EQ(game.message(), answer);
    }
    EXPECT_EQ(player().money.zhenHunShi, 49999);
    EXPECT_EQ(player().zhuanSheng.shengMingAdd, 7);
}

} // namespace
} // namespace morvane
