/*
 * Checks the two ways of spending currency on growth, the element paths and the spells. A test
 * sets levels and stocks in the live record, picks an entry with WenDao.caiLiao or ShuFa.seeMore,
 * and raises it with upLv or xueXi, which act on the entry picked last. Prices are read back as
 * text of holding over need, so one string shows both what was paid and what comes next.
 */
#include "growth/studies/spells.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvane {
namespace {

// Overwrites the four stocks in the order that bars prints them; studyPrice serves only to pair
// each count with its stock.
void hold(const std::array<Long, 4>& amounts) {
    const StudyPrice currencies = studyPrice(amounts[0], amounts[1], amounts[2], amounts[3]);
    for (const Amount& amount : currencies) held(amount.stock) = amount.count;
}

std::string bars(TestGame& game, std::string_view list) {
    std::string text;
    for (const Row& row : game.rows(list)) text += row.detail + " ";
    return text;
}

TEST(ElementPaths, ThePriceGrowsUpToACapThatRebirthMoves) {
    struct Case {
        Long level, extension;
        std::string_view price;
    };
    // Level n costs (n + 1) times 100000, 2000 and 50, and from level 4 on (n - 3) times 10 of the
    // last currency: level 31 gives 3200000, 64000, 1600 and 280. Without an extension level 32
    // meets the cap, shown as a price out of reach, while an extension of 12 keeps level 43 on the
    // formula.
    const Case cases[]{{0, 0, "0/100000 0/2000 0/50 0/0 "},
                       {3, 0, "0/400000 0/8000 0/200 0/0 "},
                       {4, 0, "0/500000 0/10000 0/250 0/10 "},
                       {31, 0, "0/3200000 0/64000 0/1600 0/280 "},
                       {32, 0, "0/999999999999999 0/999999999999999 0/999999999999999 0/999999999999999 "},
                       {43, 12, "0/4400000 0/88000 0/2200 0/400 "}};
    TestGame game;
    for (const Case& each : cases) {
        player().playerData.heiAnXi = each.level;
        player().zhuanSheng.zhuanShengTianFuExt = each.extension;
        game.call("WenDao.caiLiao", 404);
        EXPECT_EQ(bars(game, "WenDao.price"), each.price);
    }
}

TEST(ElementPaths, ARaisePaysAllOrNothingAndKeepsTheSelection) {
    TestGame game;
    player().playerData.shiJianXi = 4;
    // The price at level 4 ends in 10, so only the last currency is short, and by one.
    hold({500000, 10000, 250, 9});
    game.call("WenDao.caiLiao", 101);
    EXPECT_EQ(game.text("WenDao.benJiJiachengText"), "防御力+40\n生命值80\n");
    EXPECT_EQ(game.text("WenDao.xiaJiJiachengText"), "防御力+50\n生命值100\n");
    game.call("WenDao.upLv");
    EXPECT_EQ(game.message(), "<color=red>所需材料不足</color>");
    EXPECT_FALSE(isSaved());

    // The missing unit makes the stocks exact. Had the refusal taken anything, this raise would
    // fail too.
    ++player().money.zhenHunShi;
    game.call("WenDao.upLv");
    EXPECT_EQ(game.message(), "<color=green>时间系等级+1</color>");
    EXPECT_EQ(bars(game, "WenDao.price"), "0/600000 0/12000 0/300 0/20 ");
    EXPECT_EQ(game.rows("WenDao.paths")[0].title, "时间系5级");
    EXPECT_EQ(player().wenDaoData.ZhiJie, "初阶术士");
    EXPECT_TRUE(isSaved());

    hold({900000, 90000, 900, 90});
    game.call("WenDao.refreshWenDao");
    game.call("WenDao.upLv");
    EXPECT_EQ(game.message(), "<color=red>请先选择体系</color>");
    EXPECT_EQ(bars(game, "WenDao.price"), "900000 90000 900 90 ");
    // hold changed the stocks after the last save, so the file can match only if one of the two
    // calls above saved.
    EXPECT_TRUE(isSaved());
}

TEST(ElementPaths, TheHighestPathSetsTheRankAndExactlyItsBadges) {
    struct Case {
        Long level;
        std::string_view rank;
        float spellBonus;
        Long badges;
    };
    // The last case falls back, as after a rebirth; the two lowest ranks do not touch the bonus.
    const Case cases[]{{4, "初阶术士", 0, 1},
                       {8, "中阶术士", 0.1f, 2},
                       {27, "术法圣者", 0.5f, 6},
                       {33, "传说之境术士", 0.6f, 7},
                       {3, "入门术士", 0.6f, 0}};
    TestGame game;
    for (const Case& each : cases) {
        player().playerData.guangMingXi = each.level;
        game.call("WenDao.refreshWenDao");
        EXPECT_EQ(player().wenDaoData.ZhiJie.get(), each.rank);
        EXPECT_EQ(player().wenDaoData.shuFaJiaCheng, each.spellBonus);
        EXPECT_EQ(std::ranges::count(game.rows("WenDao.badges"), true, &Row::marked), each.badges);
    }
}

TEST(Spells, ThePresentBonusOfEach) {
    // The attack is one that a float cannot hold, which tells the float steps from the exact ones.
    const SpellFigures figures{.level = 4,
                               .realm = 40,
                               .attack = 16777219,
                               .defence = 700,
                               .health = 10050,
                               .equipmentAttack = 1050,
                               .equipmentDefence = 250};
    // Fractions are cut, not rounded: 45% of 10050 health is 4522.5 and shows as 4522. The attack
    // 16777219 becomes 16777220 as a float, so code 2001 shows twice that, 33554440, while 3001
    // shows 4.5 times the exact value, 75497485.
    const std::pair<int, std::string_view> texts[]{
        {1000, "生命值+1600\n星力获取+320\n每战斗2秒+31攻击力"},
        {1001, "每战斗3秒恢复生命值1608并提高40防御力"},
        {2000, "闪避基数+1120\n速度基数+1120\n当闪避基数或速度基数高于敌人额外提供367攻击力"},
        {2001, "每战斗4秒释放3道斩击,每次斩击造成33554440伤害并提供16%速度基数16%闪避基数"},
        {3000, "攻击力+480\n闪避基数+800\n当生命值低于4522额外提供315攻击力75防御力"},
        {3001, "每战斗5秒对敌方造成75497485点伤害"},
        {4000, "防御力+320\n速度基数+800\n当生命值高于5527额外提供262攻击力62防御力"},
        {4001, "首次出手释放83889595点伤害的斩击并削弱敌方35%防御力"},
        {5000, "攻击力+680\n暴击基数+1120\n暴击伤害提高35%"},
        {5001, "每战斗4秒对敌方造成两段1.75倍暴击伤害"}};
    for (const auto& [code, text] : texts) EXPECT_EQ(findSpell(code)->bonusText(figures), text);
}

TEST(Spells, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        int code;
        Long passive, active, realm;
        std::string_view refusal;
    };
    // Where a row breaks two rules, the one tested first must answer. Active 5 against passive 5
    // fails the comparison before it counts as full, and passive 5 at realm 1 is full before the
    // realm is looked at. Only the last row, active 4 below passive 5 at realm 51, gets as far as
    // the materials.
    const Case cases[]{{5001, 0, 0, 1, "术法等级不能大于同系上一阶术法等级"},
                       {5001, 5, 5, 99, "术法等级不能大于同系上一阶术法等级"},
                       {5000, 5, 0, 1, "已满级"},
                       {5000, 0, 0, 10, "青铜级冒险家一阶可升级"},
                       {5001, 3, 2, 30, "黄金级冒险家一阶可升级"},
                       {5000, 4, 0, 50, "钻石级冒险家一阶可升级"},
                       {5001, 5, 4, 51, "材料不足"}};
    TestGame game;
    hold({6400000, 18000, 8000, 799});
    for (const Case& each : cases) {
        player().beiDongShuFaLv[0].leiXi = each.passive;
        player().beiDongShuFaLv[1].leiXi = each.active;
        player().playerData.jingJie = each.realm;
        const Data::PlayerSaveData before = player();
        game.call("ShuFa.seeMore", each.code);
        game.call("ShuFa.xueXi");
        EXPECT_EQ(game.message(), each.refusal);
        EXPECT_TRUE(player() == before);
        EXPECT_TRUE(game.shown("ShuFa.xiangXiGo"));
    }
}

TEST(Spells, MasteringAnElementCostsEveryPriceOnce) {
    TestGame game;
    player().playerData.jingJie = 51;
    // The sums are the five prices of the passive spell plus the five of the active one, so a
    // price charged twice would leave a later raise short.
    hold({7750000 + 12400000, 2 * 50000, 2 * 15500, 2 * 1550});
    // An active level may only catch up with the passive one, so 4000 has to reach 5 before 4001
    // can.
    for (const int code : {4000, 4001}) {
        game.call("ShuFa.seeMore", code);
        for (int i = 0; i < 5; ++i) game.call("ShuFa.xueXi");
    }
    EXPECT_EQ(game.message(), "升级成功Lv+1");
    EXPECT_FALSE(game.shown("ShuFa.xiangXiGo"));
    EXPECT_TRUE(isSaved());
    const Row& row = game.rows("ShuFa.spells")[7];
    EXPECT_EQ(row.title + row.note, "暗影冲决 (2阶)Lv5");

    game.call("ShuFa.seeMore", 4000);
    EXPECT_EQ(game.text("ShuFa.shuFaMingChnengText"), "隐忍之力(被动)");
    EXPECT_EQ(game.text("ShuFa.shuFaMingWangText"), "名望+250");
    EXPECT_EQ(bars(game, "ShuFa.price"), "0/400000 0/2000 0/500 0/50 ");
    game.call("ShuFa.seeMore", 4001);
    EXPECT_EQ(bars(game, "ShuFa.price"), "0/999999999 0/999999999 0/999999999 0/999999999 ");

    game.play(1);
    // No spell has the code 4002, so the detail view ends up closed and xueXi has nothing to
    // report.
    game.call("ShuFa.seeMore", 4002);
    game.call("ShuFa.xueXi");
    EXPECT_EQ(game.message(), "");
    EXPECT_FALSE(game.shown("ShuFa.xiangXiGo"));
}

} // namespace
} // namespace morvane
