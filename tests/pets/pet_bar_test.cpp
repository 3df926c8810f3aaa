/*
 * Drives the pet bar through its handlers: choosing a slot, deploying a pet, making one the
 * secondary and releasing one. A choice lasts for one action, after which these actions do nothing
 * until a slot is chosen again. The tests tell pets apart by level, and the last one fires random
 * handlers to check that no pet is lost and no stock falls below zero.
 */
#include "fixture.h"

namespace morvane {
namespace {

using testing::ElementsAre;

/// The active pet has level 1, and the three stored ones 2, 3 and 4.
struct PetBar : Pets {
    PetBar() {
        adopt();
        pet().Lv = 1;
        // Each stored pet is a copy of the active one with only its level changed. The bar is
        // opened last, so that it shows all three.
        for (const Long level : {2, 3, 4}) player().chongWuLan.emplace_back(pet()).Lv = level;
        game.call("ChongWuLan.openChongWuLan");
    }

    static std::vector<Long> levels() {
        std::vector<Long> all{pet().Lv};
        for (const Data::ChongWuData& stored : player().chongWuLan) all.push_back(stored.Lv);
        return all;
    }

    std::string act(int slot, std::string_view action) {
        game.call("ChongWuLan.choiceChongWu", slot);
        return game.answerTo(action);
    }

    void expectNothingSelected() {
        EXPECT_FALSE(game.shown("ChongWuLan.gongNengXuanZeGo"));
        for (const char* action :
             {"ChongWuLan.chuZhanChongWu", "ChongWuLan.fuChongChuZhan", "ChongWuLan.fangSheng"})
            EXPECT_EQ(refusal(action), "");
    }
};

TEST_F(PetBar, OnlySlotsThatHoldAPetCanBeChosen) {
    const std::vector<Row>& slots = game.rows("ChongWuLan.chongWuLanBt");
    EXPECT_EQ(game.text("ChongWuLan.chongWuCntText"), "3/9");
    EXPECT_EQ(slots.at(0).title, "Lv.2\n刺客兔\n(副)");
    EXPECT_EQ(slots.at(2).title, "Lv.4\n刺客兔");
    EXPECT_EQ(slots.at(8).title, "空");
    EXPECT_FALSE(slots.at(3).enabled);
    game.call("ChongWuLan.choiceChongWu", 3);
    expectNothingSelected();
}

TEST_F(PetBar, DeployingAndChoosingTheSecondaryPetExchangePlacesWithoutSaving) {
    const std::string file = PlayerSaveProgress::single->savedBytes();
    EXPECT_EQ(act(2, "ChongWuLan.chuZhanChongWu"), "已出战Lv.4\n刺客兔");
    EXPECT_THAT(levels(), ElementsAre(4, 2, 3, 1));
    EXPECT_EQ(game.text("ChongWu.LvText"), "Lv.4");
    expectNothingSelected();

    // Slot 0 is the secondary's place. Choosing slot 2 swaps the two, from 2, 3, 1 to 1, 3, 2;
    // choosing slot 0 then leaves the order as it is.
    for (const int slot : {2, 0}) {
        EXPECT_EQ(act(slot, "ChongWuLan.fuChongChuZhan"), "设置副宠成功");
        EXPECT_THAT(levels(), ElementsAre(4, 1, 3, 2));
        expectNothingSelected();
    }
    EXPECT_EQ(PlayerSaveProgress::single->savedBytes(), file);
}

TEST_F(PetBar, ReleasingPaysFeedAndASecondTapReleasesNoOtherPet) {
    // One short of 2400: the 5 feeds paid match half of 2399 at 200 a feed, rounded down, where
    // 2400 would make 6.
    player().chongWuLan[0].allExp = 2399;
    supplies().suoDing = true;
    EXPECT_EQ(act(0, "ChongWuLan.fangSheng"), "<color=red>已放生</color>Lv.2\n刺客兔");
    EXPECT_THAT(levels(), ElementsAre(1, 3, 4));
    EXPECT_EQ(game.text("ChongWu.caiLiaoText[0]"), "5");
    EXPECT_EQ(game.text("ChongWuLan.chongWuCntText"), "2/9");
    EXPECT_TRUE(isSaved());
    // Pet 3 has moved up into slot 0, where a choice that was not cleared would release it next.
    expectNothingSelected();
}

TEST_F(PetBar, RandomCallsLoseNoPetAndOverdrawNothing) {
    const std::array stocks{Stock::normalFeed, Stock::advancedFeed, Stock::magicBooks, Stock::qualityBooks,
                            Stock::growthBooks};
    for (const Stock stock : stocks) held(stock) = 60;
    for (int i = 0; i < 60; ++i) ChongWu::getChongWu();
    std::vector<std::string> handlers;
    // Breaking up an egg is left out because it lowers the sum that the loop checks; hatching only
    // moves an egg into the bar.
    for (const auto& [name, handler] : game.engine().ui.handlers())
        if (name.starts_with("ChongWu") && name != "ChongWu.fenJie") handlers.push_back(name);
    const auto petsAndEggs = [] { return player().chongWuLan.size() + supplies().beiBaoLan.size(); };

    SeededRandom chance(11);
    for (int round = 0; round < 3000; ++round) {
        const std::string& handler = handlers[chance.range(0, static_cast<int>(handlers.size()))];
        const std::size_t before = petsAndEggs();
        // Slots run from 0 to 8, so the arguments also reach past both ends.
        const bool released = game.answerTo(handler, chance.range(-1, 11)).starts_with("<color=red>已放生");
        ASSERT_EQ(petsAndEggs(), before - (released ? 1 : 0)) << handler;
        for (const Stock stock : stocks) ASSERT_GE(held(stock), 0) << handler;
    }
    EXPECT_FALSE(game.shown("PlayerSaveProgress.noticeGo"));
}

} // namespace
} // namespace morvane
