// What the detail view says about an item, and which buttons it offers.
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

class ItemDetails : public InventoryFixture {
protected:
    void show(Data::WuPinData item) {
        bag = {std::move(item)};
        selectCarried(0);
    }

    Texts lines() { return game.column("BeiBao.wuPinCiTiaoText"); }

    Texts heading() {
        return {game.richText("BeiBao.wuPinMingchengText"), game.richText("BeiBao.wuPinPinZhiText"),
                game.richText("BeiBao.wuPinMingWangText")};
    }

    Texts buttons() {
        Texts shown;
        // The names come out in this fixed order, which the expected lists have to follow.
        for (const std::string name :
             {"zhuangBei", "tuoXia", "fuYong", "xueXi", "qiangHua", "jingLian", "fenJie"})
            if (game.shown("BeiBao." + name + "GO")) shown.push_back(name);
        return shown;
    }
};

TEST_F(ItemDetails, TheBonusIsTruncatedInSinglePrecision) {
    // The 4, 14, 29 and 454 come from products that fall just below a whole number and lose their
    // fraction. Level 20 gives 1600, the highest bonus here, and level 21 gives none.
    for (const auto& [level, bonus] : {std::pair{0, "0"},
                                       {1, "4"},
                                       {2, "14"},
                                       {3, "29"},
                                       {13, "454"},
                                       {16, "700"},
                                       {20, "1600"},
                                       {21, "0"}}) {
        Data::WuPinData sword = factory.ziJian(level);
        // A base of 100 makes the bonus read as a percentage.
        sword.wuPinAtt[0] = 100;
        show(sword);
        EXPECT_EQ(lines()[0], std::string("攻击力+100(+") + bonus + ")");
    }
}

TEST_F(ItemDetails, EachKindOfSlotHasItsWording) {
    // Lines that are percentages themselves carry no bonus in brackets.
    show(bestPiece("退魔双匕"));
    EXPECT_EQ(lines(), (Texts{"攻击力+80(+0)", "防御力-10%", "暴击基数+24(+0)", "速度基数+9(+0)"}));
    show(bestPiece("天锁流川杖", 4));
    // At level 4 the bonus is half the base, cut to a whole number: 65 gives 32 and 45 gives 22.
    EXPECT_EQ(lines(), (Texts{"攻击力+130(+65)", "闪避基数+65(+32)", "暴击基数+45(+22)", "生命值+500(+250)",
                              "特性:所有主动术法强度提高10%."}));
    show(bestPiece("天霜月寒-孤影", 4));
    // An attribute of zero keeps its line, with a bonus of zero.
    EXPECT_THAT(lines(), testing::IsSupersetOf({"装备防御力-20%", "生命值+0(+0)"}));
    show(bestPiece("深渊之鳞-逆羽", 20));
    EXPECT_THAT(lines(), testing::IsSupersetOf({"装备攻击力+10%", "防御力+400(+6400)", "装备闪避基数+20%"}));
    show(bestPiece("怜悯之舞-神悦"));
    EXPECT_EQ(lines()[2], "生命值-20%");
    EXPECT_THAT(lines().back(), testing::StartsWith("特性:<color=blue>无形利刃"));
}

// The robes have five attribute lines and leave the sixth empty.
TEST_F(ItemDetails, ATraitStandsOnItsOwnLine) {
    using Lines = std::vector<std::size_t>;
    // The staff has four attribute lines, so its trait is at index 4, and the sword has six, which
    // puts it at 6. The robes reach 6 too, because the blank line at index 5 holds the place.
    const struct {
        const char* name;
        std::size_t traitLine;
        Lines empty;
    } cases[]{{"天锁流川杖", 4, {}}, {"暗剑-雷影", 6, {}}, {"幻影战袍", 6, {5}}, {"苍穹碧落-蝉鸣", 6, {5}}};
    for (const auto& each : cases) {
        show(bestPiece(each.name));
        const Texts shown = lines();
        // This has to end the test on a mismatch, as back() below needs at least one line.
        ASSERT_EQ(shown.size(), each.traitLine + 1) << each.name;
        EXPECT_THAT(shown.back(), testing::StartsWith("特性:")) << each.name;
        Lines empty;
        for (std::size_t line = 0; line < shown.size(); ++line)
            if (shown[line].empty()) empty.push_back(line);
        EXPECT_EQ(empty, each.empty) << each.name;
    }
}

TEST_F(ItemDetails, HeadingAndButtonsSuitTheKind) {
    // The plain sword offers neither qiangHua nor jingLian, unlike the pink one. A pill shows its
    // tier in place of a quality and is used through fuYong, whereas books and the potion go
    // through xueXi.
    const struct {
        Data::WuPinData item;
        Texts heading, buttons;
    } cases[]{
        {factory.lanJian(),
         {"<color=#00A2FF>陨铁剑</color>", "<color=#00A2FF>普通</color>", "名望+30"},
         {"zhuangBei", "fenJie"}},
        {factory.fenJian(13),
         {"<color=#FFB4B4>暗剑-雷影+13</color>", "<color=#FFB4B4>稀有</color>", "名望+1664"},
         {"zhuangBei", "qiangHua", "jingLian", "fenJie"}},
        {factory.moXinDan(3, 4), {"3阶真伤丸", "3阶", ""}, {"fuYong", "fenJie"}},
        {factory.gaoJiXinFaShu(),
         {"<color=#D300FF>高级心法书</color>", "<color=#D300FF>高级</color>", ""},
         {"xueXi", "fenJie"}},
        {factory.shenHunMiYao(1), {"振奋药水", "稀有", ""}, {"xueXi", "fenJie"}},
    };
    for (const auto& each : cases) {
        show(each.item);
        EXPECT_EQ(heading(), each.heading);
        EXPECT_EQ(buttons(), each.buttons);
    }
}

TEST_F(ItemDetails, AnEmptyCellClearsOnlyTheFameAndAMaterialHasNoButtons) {
    bar = {factory.ziQiang(1)};
    selectWorn(0);
    // The bag is empty, so this selects a cell without an item, and the name, quality and buttons
    // of the worn piece stay on display.
    selectCarried(0);
    EXPECT_EQ(heading(), (Texts{"<color=#D300FF>别云枪+1</color>", "<color=#D300FF>高级</color>", ""}));
    EXPECT_EQ(buttons(), (Texts{"tuoXia", "qiangHua", "jingLian"}));
    game.call("BeiBao.seeCaiLiao", 7);
    EXPECT_EQ(heading(), (Texts{"<color=#FFB4B4>镇魂石</color>", "<color=#FFB4B4>稀有</color>", ""}));
    EXPECT_TRUE(buttons().empty());
    EXPECT_TRUE(lines().empty());
}

} // namespace
} // namespace morvane
