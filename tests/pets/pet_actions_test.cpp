/*
 * Checks the pet actions that spend something: feeding, hatching or breaking up eggs, and the
 * three rerolls. Two table tests pin the level needs and the quality odds; the others set up
 * supplies, queue random values, call a handler by name and compare its message, the pet and the
 * stock left. Later steps of a test build on the state left by earlier ones, so their order
 * matters.
 */
#include "fixture.h"
#include "pets/pet_levels.h"
#include "pets/pet_odds.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST(PetLevels, TheNeedAtTheEdgesOfEachDecade) {
    // From edge to edge the need grows by 200 a level on average in the first decade, (2000 - 200)
    // / 9, then by 300, 400, 600 and 900. It is the same 36700 at 50 and at 59.
    const std::vector<std::pair<Long, Long>> needs{
        {0, 200},    {9, 2000},   {10, 2300},  {19, 5000},  {20, 5400},  {29, 9000}, {30, 10600},
        {39, 16000}, {40, 16900}, {49, 25000}, {50, 36700}, {59, 36700}, {60, 47500}};
    for (const auto& [level, need] : needs) EXPECT_EQ(upLvExp(level), need) << level;
}

TEST(PetOdds, QualityStepsAtTheEdgesOfEachRange) {
    struct Case {
        Long quality;
        float roll;
        int step;
    };
    // Rolls at and just past each limit show which side owns it. At quality 3, a 15 still rises,
    // 15.01 and 59.99 fall, and 60 stays. At 8 and 10 even a roll of 0 falls.
    const std::vector<Case> cases{
        {0, 100, 1},     {1, 60, 1},      {1, 60.01f, 0}, {2, 35, 1},      {2, 35.01f, 0},  {3, 15, 1},
        {3, 15.01f, -1}, {3, 59.99f, -1}, {3, 60, 0},     {4, 10, 1},      {4, 10.01f, -1}, {4, 79.99f, -1},
        {4, 80, 0},      {5, 6, 1},       {5, 6.01f, -1}, {5, 93.99f, -1}, {5, 94, 0},      {6, 3, 1},
        {6, 3.01f, -1},  {6, 100, -1},    {7, 2, 1},      {7, 2.01f, -1},  {7, 100, -1},    {8, 0, -1},
        {9, 100, -1},    {10, 0, -1}};
    for (const Case& each : cases)
        EXPECT_EQ(qualityStepForRoll(each.quality, each.roll), each.step) << each.quality << " " << each.roll;
}

TEST_F(Pets, FeedingUsesAdvancedFeedFirstAndMayRaiseSeveralLevels) {
    EXPECT_EQ(refusal("ChongWu.getExp", 1), "<color=red>你还没有宠物</color>");
    adopt();
    EXPECT_EQ(refusal("ChongWu.getExp", 2), "<color=red>你还没有宠物饲料</color>");
    supplies().suoDing = true;
    supplies().gaoJiSiLiao = 1;
    supplies().puTongSiLiao = 6;
    EXPECT_EQ(refusal("ChongWu.getExp", 3), "");

    const auto progress = [] { return std::vector<Long>{pet().Lv, pet().Exp, pet().allExp}; };
    EXPECT_EQ(game.answerTo("ChongWu.getExp", 1), "<color=green>使用高级宠物饲料经验+1000</color>");
    // The 1000 pays 200 for level 0 and 400 for level 1, and 400 remain. The next 200 fill the 600
    // that level 2 needs, which leaves exactly 0.
    EXPECT_THAT(progress(), ElementsAre(2, 400, 1000));
    EXPECT_EQ(game.answerTo("ChongWu.getExp", 1), "<color=green>使用普通宠物饲料经验+200</color>");
    EXPECT_THAT(progress(), ElementsAre(3, 0, 1200));
    supplies().gaoJiSiLiao = 2;
    // Argument 2 spends the whole stock at once: two advanced feeds at 1000 and the five ordinary
    // ones left at 200 make 3000, just the 800 + 1000 + 1200 that levels 3 to 5 need.
    EXPECT_EQ(game.answerTo("ChongWu.getExp", 2), "<color=green>使用宠物饲料经验+3000</color>");
    EXPECT_THAT(progress(), ElementsAre(6, 0, 4200));
    EXPECT_EQ(supplies().gaoJiSiLiao + supplies().puTongSiLiao, 0);
    EXPECT_TRUE(isSaved());
}

TEST_F(Pets, TheFirstEggHatchesARabbitFromLevel21) {
    player().playerData.jingJie = 20;
    player().zhuanSheng.zhuanShengCnt = 1;
    game.call("ChongWu.detailedAttributeForBeiBaoLan", 0);
    EXPECT_EQ(refusal("ChongWu.shiYong"), "白银级冒险家一级可使用");

    player().playerData.jingJie = 21;
    // A later egg can turn into another species on a high roll; the first one is a rabbit even so.
    game.random.luck = ScriptedRandom::Luck::highest;
    EXPECT_EQ(game.answerTo("ChongWu.shiYong"), "<color=green>已使用</color>神秘宠物蛋");
    EXPECT_EQ(game.text("ChongWu.nameText"), "刺客兔");
    EXPECT_FALSE(game.shown("ChongWu.detailedeDisplayGO"));
    EXPECT_TRUE(game.shown("ChongWu.hatchedGo"));
    EXPECT_EQ(game.widget("ChongWu.hatchedImage").state().sprite, "宠物/刺客兔(0)");
    EXPECT_EQ(game.text("ChongWu.hatchedQuality"), "劣质");
    EXPECT_EQ(game.text("ChongWu.hatchedPlace"), "出战宠物");
    EXPECT_TRUE(isSaved());
    EXPECT_EQ(refusal("ChongWu.shiYong"), "");
    EXPECT_EQ(refusal("ChongWu.fenJie"), "");
}

TEST_F(Pets, LaterEggsRollTheirSpeciesUntilTheBarIsFull) {
    adopt(PetSpecies::starfish);
    for (const auto& [roll, name] :
         {std::pair{50.0, "刺客兔"}, {50.01, "浮灵鱼"}, {79.99, "浮灵鱼"}, {80.0, "虚空海星"}}) {
        ChongWu::getChongWu();
        game.random.next = {roll};
        // Closed first, so that the check below proves that this egg opened the window again.
        game.call("ChongWu.hatchedGo.close");
        game.call("ChongWu.shiYong");
        EXPECT_EQ(player().chongWuLan.back().name.get(), name);
        EXPECT_TRUE(game.shown("ChongWu.hatchedGo"));
        EXPECT_EQ(game.text("ChongWu.hatchedName"), name) << "the new pet, not the active one";
    }
    EXPECT_EQ(game.text("ChongWu.hatchedPlace"), "已放入宠物栏 4/9");
    player().chongWuLan.resize(9);
    game.call("ChongWu.hatchedGo.close");
    EXPECT_EQ(refusal("ChongWu.shiYong"), "宠物栏已满");
    EXPECT_FALSE(game.shown("ChongWu.hatchedGo"));
    // Four eggs were added and four hatched, so the one broken up here is the egg the bag started
    // with.
    EXPECT_EQ(game.answerTo("ChongWu.fenJie"), "<color=red>已分解</color>神秘宠物蛋x1");
    EXPECT_TRUE(supplies().beiBaoLan.empty());
}

TEST_F(Pets, RerollsAreRefusedForThePetThenTheBookThenTheLock) {
    struct Reroll {
        std::string handler, book;
        MaskedLong& count;
    };
    game.call("ChongWu.suoDing");
    EXPECT_EQ(game.text("ChongWu.suoDingText"), "已锁定");
    for (const Reroll& reroll : {Reroll{"ChongWu.refreshPinZhi", "品质", supplies().pinZhiShuaXinShu},
                                 {"ChongWu.refreshChengZhang", "成长", supplies().chengZhangXinShu},
                                 {"ChongWu.refreshMoFa", "魔法", supplies().moFaShuaXinShu}}) {
        supplies().yongYouBB = false;
        EXPECT_EQ(refusal(reroll.handler), "<color=red>你还没有宠物</color>");
        adopt();
        // The lock has been on since the start, yet the missing book is what the player hears of:
        // the first check that fails gives the answer.
        EXPECT_EQ(refusal(reroll.handler), "<color=red>" + reroll.book + "刷新书不足</color>");
        reroll.count = 1;
        EXPECT_EQ(refusal(reroll.handler), "<color=red>请先取消锁定</color>");
    }
    pet().pinZhi = 11;
    // A book is in stock and the lock is still on, so the quality limit is checked before the
    // lock.
    EXPECT_EQ(refusal("ChongWu.refreshPinZhi"), "<color=red>已达最大品质</color>");
}

TEST_F(Pets, EveryQualityRollSpendsABookAndHighRisesAreCelebrated) {
    adopt();
    pet().pinZhi = 4;
    supplies().pinZhiShuaXinShu = 5;
    const auto roll = [&](double value) {
        game.random.next = {value};
        return game.answerTo("ChongWu.refreshPinZhi");
    };
    // Over the five rolls the quality goes from 4 to 4, 5, 6, 7 and 6: at 4 a 90 changes nothing,
    // and at 7 a 50 falls.
    EXPECT_EQ(roll(90), "<color=red>刷新失败,品质不变</color>");
    EXPECT_EQ(roll(0), "<color=green>刷新成功!品质提升</color>");
    EXPECT_FALSE(game.shown("ChongWu.tipsGo"));
    roll(0);
    EXPECT_EQ(game.richText("ChongWu.tipsText"), "宠物品质已达传说");
    roll(0);
    // Closed by hand, so that a window seen after the next roll could only come from that roll.
    game.call("ChongWu.tipsGo.close");
    EXPECT_EQ(roll(50), "<color=red>刷新失败,品质下降</color>");
    EXPECT_FALSE(game.shown("ChongWu.tipsGo"));
    EXPECT_EQ(pet().pinZhi, 6);
    EXPECT_EQ(supplies().pinZhiShuaXinShu, 0);
    EXPECT_TRUE(isSaved());
}

TEST_F(Pets, GrowthAndMagicAreDrawnAnew) {
    adopt(PetSpecies::fish);
    supplies().chengZhangXinShu = supplies().moFaShuaXinShu = 1;
    game.random.recording = true;
    // Taken in order: growth uses 0.0015 and the three magics 7, 1 and 7, so two slots may hold
    // the same magic.
    game.random.next = {0.0015, 7, 1, 7};
    EXPECT_EQ(game.answerTo("ChongWu.refreshChengZhang"), "<color=green>成长刷新成功</color>");
    EXPECT_TRUE(isSaved());
    EXPECT_EQ(game.answerTo("ChongWu.refreshMoFa"), "<color=green>魔法刷新成功</color>");
    EXPECT_TRUE(isSaved());

    using Draw = ScriptedRandom::Draw;
    EXPECT_THAT(game.random.draws, ElementsAre(Draw{0.0012f, 0.0018f}, Draw{1, 8}, Draw{1, 8}, Draw{1, 8}));
    EXPECT_EQ(pet().chengZhang, 0.0015f);
    EXPECT_THAT(pet().moFa, ElementsAre(7, 1, 7));
    EXPECT_EQ(supplies().chengZhangXinShu + supplies().moFaShuaXinShu, 0);
}

} // namespace
} // namespace morvane
