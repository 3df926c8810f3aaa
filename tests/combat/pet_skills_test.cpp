/*
 * Plays duels with pets and checks when their magics act and how much they change. Each test sets
 * the pet up first and then calls begin, which resets the character and faces the foe anew.
 * Changes to the character or the fight time come after begin, or they would be overwritten.
 */
#include "arena.h"

namespace morvane {
namespace {

class PetsInADuel : public Arena {
protected:
    PetsInADuel() {
        player().chongWu.yongYouBB = true;
        pet = {.name = "兔", .Lv = 2, .chengZhang = 0.125f}; // A magic strength of a quarter.
    }

    Data::ChongWuData& pet = player().chongWuData;
};

TEST_F(PetsInADuel, MagicsActOnTheFirstLandedHitSlotBySlot) {
    pet.moFa = {1, 1, 7};
    begin();
    // A draw of 0 makes the first action miss, so the magics wait for the second. Slots build on
    // each other: 30% of 1000 is 300, then 30% of 1300 is 390, which gives 1690.
    game.random.next = {0};
    act();
    EXPECT_THAT(act(), testing::IsSupersetOf({"0s 兔释放武器强化魔法提升玩家攻击力300点",
                                              "0s 兔释放武器强化魔法提升玩家攻击力390点",
                                              "0s 兔释放生命增幅魔法提高玩家最大生命值2500点"}));
    act();
    EXPECT_EQ(hero.Attack, 1690);
    EXPECT_EQ(hero.HP, 12'500);

    pet.moFa = {2, 4, 0};
    begin(std::make_unique<CrimsonRules>());
    act();
    EXPECT_EQ(hero.Def, 100 + 20);
    EXPECT_EQ(hero.baoJiJiShu, 100 + 29);
}

TEST_F(PetsInADuel, TheHealRepeatsSoonerFromQualityFour) {
    pet.moFa = {3, 0, 0};
    for (const auto& [quality, expected] : {std::pair{3, "...+...+"}, std::pair{4, "..+..+.."}}) {
        pet.pinZhi = quality;
        begin();
        std::string heals;
        for (int hit = 0; hit < 8; ++hit) {
            // Set back before each hit, so that a heal of 300 shows as exactly 1900 whatever
            // happened earlier.
            hero.HP = 1600;
            act();
            heals += hero.HP == 1900 ? '+' : '.';
        }
        EXPECT_EQ(heals, expected);
    }
}

TEST_F(PetsInADuel, OnePetBlastsOnTheSecondLandedHit) {
    player().chongWuLan = {{.name = "鱼", .Lv = 4, .pinZhi = 9, .chengZhang = 0.5f, .zhuanShuMoFa = 1}};
    begin();
    act();
    EXPECT_EQ(act().back(), "0s (副宠)鱼释放魂阎爆破造成5000点伤害,并降低怪物90点攻击力");
    EXPECT_THAT(act(), Not(Contains(HasSubstr("魂阎爆破"))));
    EXPECT_EQ(duel.monsterData.Attack, 210);

    // The fish still has its blast, yet the total is 625 and not 5625, so only one pet blasts. The
    // strengths 4 * 0.5 = 2 and 2 * 0.125 = 0.25 stand eight to one, as do 5000 and 625.
    pet.zhuanShuMoFa = 1;
    begin();
    act();
    act();
    EXPECT_EQ(duel.statistics[Statistic::hunYanBaoPo], 625);
}

TEST_F(PetsInADuel, TheBarrierAbsorbsAndThenReturnsOnce) {
    pet.zhuanShuMoFa = 2;
    pet.pinZhi = 3;
    foe.HP = 150;
    begin();
    EXPECT_THAT(lines(), ElementsAre("0s 兔释放虹吸屏障吸收伤害"));
    duel.fightTime = 1.99f;
    suffer();
    EXPECT_EQ(suffer().back(), "1s 乙攻击甲伤害被虹吸屏障吸收");
    EXPECT_EQ(hero.HP, 10'000);

    duel.fightTime = 2;
    EXPECT_EQ(suffer().back(), "2s 乙受到虹吸屏障返还伤害200点");
    EXPECT_EQ(duel.monsterData.HP, -50);
    // The return took the foe from 150 to -50. It needs health again for the next attack, which
    // shows that nothing is returned twice.
    duel.monsterData.HP = 1;
    EXPECT_THAT(suffer(), ElementsAre("2s 乙攻击甲,造成200点伤害"));
    EXPECT_EQ(hero.HP, 9600);
}

} // namespace
} // namespace morvane
