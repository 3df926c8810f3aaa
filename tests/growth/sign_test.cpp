/*
 * Drives the daily sign-in through its button calls and checks the day count, the gifts, the tick
 * marks and the save. The backpack is emptied after each sign-in, so that giftsOf is compared with
 * the gifts of one day alone. Sign.initSign has to run before the click, because the opening fixes
 * the day that the sign-in records.
 */
#include "rules/items/wu_pin_ku.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvane {
namespace {

using Names = std::vector<std::string>;

Names takeBackpack() {
    Names names;
    for (const Data::WuPinData& item : std::exchange(player().beiBaoLan, {}))
        names.push_back(item.wuPinName.get());
    return names;
}

Names giftsOf(int number) {
    if (number == 1) return {"初级心法书", "灵木弓", "灵木弓"};
    if (number == 7 || number == 14 || number == 21) return {"初级心法书", "高级心法书"};
    if (number == 30) return {"初级心法书", "大师级心法书"};
    return {"初级心法书"};
}

Long ticks(TestGame& game) {
    return std::ranges::count(game.rows("Sign.dayText"), "<color=#00FF00>√</color>", &Row::note);
}

TEST(SignIn, AGameLeftRunningGoesThroughTheCycleAndIntoTheNext) {
    TestGame game;
    for (int made = 0; made < 31; ++made) {
        const int number = made % 30 + 1;
        SCOPED_TRACE(made);
        game.call("Sign.initSign");
        EXPECT_TRUE(game.enabled("Sign.signBt"));
        EXPECT_EQ(ticks(game), number - 1);

        game.call("Sign.OnSignClick");
        EXPECT_EQ(game.message(), "第" + std::to_string(number) + "天签到成功");
        EXPECT_FALSE(game.enabled("Sign.signBt"));
        EXPECT_EQ(ticks(game), number);
        EXPECT_TRUE(isSaved());
        EXPECT_EQ(takeBackpack(), giftsOf(number));
        // The gap is one, two or three days by turns, so a missed day neither resets the count nor
        // skips a number.
        game.clock.passInPlay(day * (1 + made % 3));
    }
    EXPECT_EQ(player().money.xingShi, 31 * 50000);
    EXPECT_EQ(player().money.daoShi, 31 * 50);
}

TEST(SignIn, TheBackpackIsTestedFirstAndTheDayIsThatOfTheOpening) {
    TestGame game;
    player().beiBaoLan.assign(54, WuPinKu::single->chuJiXinFaShu());
    game.call("Sign.initSign");
    const DateTime opened = game.clock.now();
    game.clock.passInPlay(day);
    game.call("Sign.OnSignClick");
    EXPECT_EQ(player().beiBaoLan.size(), 57u);
    EXPECT_EQ(player().qianDaoRefreshTime, opened);

    // With 55 items both refusals apply, since 64 - 55 leaves nine free cells and the day is
    // already signed; the backpack's message wins. With 54 there are ten cells, and the other
    // refusal shows.
    for (const auto& [items, refusal] :
         {std::pair{55u, "请将背包栏至少留有10个格子"}, {54u, "今日已经签到过了"}}) {
        player().beiBaoLan.resize(items);
        game.call("Sign.OnSignClick");
        EXPECT_EQ(game.message(), refusal);
    }
    EXPECT_EQ(player().qianDaoCnt, 1);
}

} // namespace
} // namespace morvane
