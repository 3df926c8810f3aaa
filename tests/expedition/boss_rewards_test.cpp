/*
 * Pays boss rewards without fighting and checks the lines, pieces, tokens, stones and title that
 * come of them. The helper win() scripts the rolls, pays into an empty bag and a new log, and
 * returns both as one string. Tokens, stones and the title counter stay in the player's record
 * from one win to the next, so tests either reset them or count on the sum.
 */
#include "combat/duel/duel.h"
#include "expedition/boss_rewards.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

class BossRewards : public testing::Test {
protected:
    /// The lines, then the pieces with their levels. The pieces' own rolls come from another generator.
    std::string win(int area, std::deque<double> draws = {}) {
        ScriptedRandom random;
        random.next = std::move(draws);
        random.recording = true;
        // Counted before the payment, to compare with the draws made: a reward must use each
        // scripted roll and ask for no more.
        const std::size_t scripted = random.next.size();
        TextLog log;
        Duel duel(random, log);
        player().beiBaoLan.clear();
        payBossReward(area, random, duel);
        EXPECT_EQ(random.draws.size(), scripted) << area;

        std::string report;
        // Cuts the time "0s " that starts each line, as this duel's clock stands at zero.
        for (const std::string& line : log.entries()) report += line.substr(3);
        for (const Data::WuPinData& item : player().beiBaoLan)
            report += formatted("{0}{1}{2} ", item.wuPinPinZhi, item.wuPinType1, item.wuPinQiangHuaLv);
        return report;
    }

    TestGame game;
};

TEST_F(BossRewards, FollowTheRolls) {
    // The roll must be below the chance: 20 misses where 19.99 wins, and likewise 5 and 4.9 in
    // area 21.
    EXPECT_EQ(win(1, {20}), "");
    EXPECT_EQ(win(1, {19.99, 2}), "幸运爆炸!获得普通品质装备一把\n普通弓0 ");
    EXPECT_EQ(win(3, {59, 4}), "幸运爆炸!获得普通品质装备一件\n普通甲0 ");
    EXPECT_EQ(win(4, {80, 19, 0}), "幸运爆炸!获得高级品质装备一件\n高级剑0 ");
    EXPECT_EQ(win(5, {4, 40}), "获得强者之征x1\n幸运爆炸!获得普通品质装备三件\n普通甲0 普通剑0 普通杖0 ");
    EXPECT_EQ(win(7, {3, 79, 1}),
              "获得强者之征x3\n幸运爆炸!获得普通品质装备五件\n幸运爆炸!获得高级品质装备两件\n"
              "普通杖0 普通弓0 普通甲0 普通剑0 普通剑0 高级枪0 高级杖0 ");
    EXPECT_EQ(
        win(11),
        "获得强者之征x10\n幸运爆炸!获得高级品质装备六件\n高级剑1 高级剑2 高级枪2 高级枪1 高级甲2 高级杖1 ");
    EXPECT_EQ(win(21, {4.9}), "获得强者之征x60\n幸运爆炸!获得稀有品质装备一件\n稀有剑0 ");
    EXPECT_EQ(win(21, {5}), "获得强者之征x60\n");
    EXPECT_EQ(win(130, {69}), "获得强者之征x842\n幸运爆炸!获得稀有品质装备两件\n稀有甲10 稀有枪9 ");
}

TEST_F(BossRewards, TokensClimbInFlights) {
    // The steps are uneven: area 35 pays 4 more than 34, but 76 pays 18 more than 75.
    const std::pair<int, int> cases[] = {{30, 150}, {34, 166}, {35, 170}, {70, 256}, {75, 292}, {76, 310}};
    for (const auto& [area, tokens] : cases) {
        player().caiLiao.qiangZheZhiZheng = 0;
        // A roll of 100 misses the equipment, which leaves the tokens alone.
        win(area, {100});
        EXPECT_EQ(player().caiLiao.qiangZheZhiZheng, tokens) << area;
    }
}

TEST_F(BossRewards, CrimsonBossesPayStonesAndATitleThatOnlyRises) {
    const Data::ChengJiu& achievements = player().chengJiu;
    EXPECT_EQ(win(131), "获得道石x10000\n获得星神碎片x100\n");
    EXPECT_FALSE(achievements.list[3]);
    // The second visit to area 140 would give counter 1, but the 5 from area 150 stays.
    for (const auto& [area, counter] : {std::pair{140, 1}, {145, 2}, {150, 5}, {140, 5}}) {
        win(area);
        EXPECT_TRUE(achievements.list[3]);
        EXPECT_EQ(achievements.cnt[3], counter) << area;
    }
    // The repeated win in area 140 pays its 1000 again, even though the title gains nothing.
    EXPECT_EQ(player().money.xingShenSuiPian, 100 + 1000 + 1500 + 2000 + 1000);
}

} // namespace
} // namespace morvane
