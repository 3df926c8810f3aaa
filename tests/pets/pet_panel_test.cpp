/*
 * Checks what the pet panel shows, from stats and magic names to the egg cells of the bag. The
 * tests write the save data directly and then open the panel, and open it again after such a
 * change before they read its texts. The handlers that explain a magic answer from the data as it
 * is at the call, with no new opening.
 */
#include "fixture.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST_F(Pets, WithoutAPetThePanelShowsAnEgg) {
    game.call("ChongWu.openChongWu");
    EXPECT_EQ(game.widget("ChongWu.liHuiImage").state().sprite, "宠物蛋/神秘宠物蛋");
    EXPECT_EQ(game.text("ChongWu.chengZhangText"), "0%");
    EXPECT_EQ(game.text("ChongWu.moFaText[2]"), "无");
    EXPECT_THAT(game.column("ChongWu.stats", &Row::note), testing::Each("0"));
    EXPECT_EQ(refusal("ChongWu.moFa"), "<color=red>你还没有宠物</color>");
    EXPECT_EQ(refusal("ChongWu.zhuanShuMoFa"), "");
}

TEST_F(Pets, TheBracketsHalveTheSecondaryPetAndThePowerDoesNot) {
    player().zhuangBeiLan.clear();
    // Everything is zeroed first, so that the figures rest on the round numbers set here.
    Data::PlayerData& base = player().playerData = {};
    base.Attack = 1000;
    base.yuanShenDmg = 50;
    base.Def = 200;
    base.maxHP = 8000;
    base.baoJiJiShu = 100;
    base.shanBiJiShu = 200;
    base.suDuJiShu = 300;
    adopt();
    pet().pinZhi = 3;
    player().chongWuLan = {WuPinKu::single->fuLingYuChongWu()};
    game.call("ChongWu.openChongWu");
    // The pet itself gives 25% of the maximum HP, 2000 of 8000, and the bracket 5%, 400. All
    // columns but the first, attack, have these shares.
    EXPECT_THAT(game.column("ChongWu.stats", &Row::note),
                ElementsAre("315(+75)", "50(+10)", "2000(+400)", "25(+5)", "50(+10)", "75(+15)"));
    EXPECT_EQ(game.text("ChongWu.zhanDouLiText"), "1585");
}

TEST_F(Pets, MagicsShowTheirColourGradeAndStrength) {
    adopt(PetSpecies::starfish);
    pet().moFa[0] = 1;
    pet().Lv = 1;
    pet().Exp = 150;
    for (const auto& [quality, magic, exclusive] :
         {std::tuple{1, "Lv1.武器强化魔法", "虹吸屏障(初级)"},
          {3, "Lv1.<color=#00D3FF>武器强化魔法</color>", "虹吸屏障(中级)"},
          {9, "Lv1.<color=#FF0000>武器强化魔法</color>", "虹吸屏障(大师级)"}}) {
        pet().pinZhi = quality;
        game.call("ChongWu.openChongWu");
        EXPECT_EQ(game.richText("ChongWu.moFaText[0]"), magic);
        EXPECT_EQ(game.text("ChongWu.zhuanShuMoFaText"), exclusive);
    }
    // Level 1 needs 400, and 150 of that is 37.5%.
    EXPECT_EQ(game.text("ChongWu.expText"), "37.5%");
    pet().Lv = 50;
    pet().Exp = 431; // Of 36700.
    game.call("ChongWu.openChongWu");
    EXPECT_EQ(game.text("ChongWu.expText"), "1.174387%"); // A float's own digits.
    EXPECT_THAT(game.answerTo("ChongWu.zhuanShuMoFa"), testing::StartsWith("虹吸屏障:"));

    adopt();
    pet().chengZhang = 0.0015f;
    pet().pinZhi = 3;
    pet().Lv = 50;
    const auto explanation = [&](int magic) {
        pet().moFa[1] = magic;
        return game.answerTo("ChongWu.moFa", 1);
    };
    EXPECT_EQ(explanation(0), "");
    // Each strength is a multiple of growth times level, here 0.0015 * 50 = 7.5%: 3.6 times that
    // for magic 1, 2.25 for magic 3 and 4.5 for magic 6.
    EXPECT_EQ(explanation(1), "提升玩家攻击力27%");
    EXPECT_EQ(explanation(3), "恢复玩家当前生命值16.875%");
    EXPECT_EQ(explanation(6), "增加玩家闪避基数33.75%");
    pet().Lv = 7;
    EXPECT_EQ(explanation(2), "增加玩家防御力3.15%");
    // At level 7 growth times level is 1.05%, and 4.5 times that is 4.725%. Float arithmetic
    // leaves a long tail of digits, so only the first ones are fixed.
    EXPECT_THAT(explanation(4), testing::MatchesRegex("增加玩家暴击基数4\\.72[0-9]{10,}%"));
}

TEST_F(Pets, TheBagDrawsEveryEggAndShortensLargeCounts) {
    for (int i = 0; i < 30; ++i) ChongWu::getChongWu();
    // The bag already held one egg, which makes 31 stacks; the one emptied here gets no cell, and
    // the other 30 are drawn.
    supplies().beiBaoLan[0].wuPinShuLiang = 0;
    supplies().beiBaoLan[1].wuPinShuLiang = 2;
    supplies().puTongSiLiao = 9999;
    supplies().chengZhangXinShu = 19999;
    game.call("ChongWu.openChongWu");
    const std::vector<Row>& cells = game.rows("ChongWu.cells");
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(cells[0].note, "2");
    EXPECT_EQ(cells[29].note, "");
    EXPECT_EQ(cells[29].sprite, "宠物蛋/神秘宠物蛋");
    EXPECT_EQ(game.text("ChongWu.caiLiaoText[0]"), "9999");
    // 19999 is cut down to whole ten-thousands, not rounded up to 2.
    EXPECT_EQ(game.text("ChongWu.caiLiaoText[4]"), "1万");

    game.call("ChongWu.detailedAttributeForBeiBaoLan", 30);
    EXPECT_FALSE(game.shown("ChongWu.detailedeDisplayGO"));
    game.call("ChongWu.detailedAttributeForBeiBaoLan", 29);
    EXPECT_TRUE(game.shown("ChongWu.shiYongGO"));
    game.call("ChongWu.seeCaiLiao", 3);
    EXPECT_EQ(game.richText("ChongWu.wuPinMingchengText"), "<color=#FFB4B4>品质刷新书</color>");
    EXPECT_FALSE(game.shown("ChongWu.shiYongGO"));
}

} // namespace
} // namespace morvane
