// Every view of a price fills its bars with what is held over what is needed, as a single-precision quotient
// that nothing clamps: the bar draws anything from 1 up as full.
#include "support/inventory_fixture.h"

#include <functional>
#include <limits>

namespace morvane {
namespace {

using enum Stock;

// What a float division gives for a holding above zero over a need of 0, as in the rows that read
// 35/0.
constexpr float infinite = std::numeric_limits<float>::infinity();

class CostBars : public InventoryFixture {
protected:
    // The bar is filled before the selection, which needs pieces to refer to, and the panel is
    // opened last.
    void openEnhancement() {
        bar = {factory.lanJia(), factory.fenJian(0)};
        selectWorn(1);
        game.call("BeiBao.qiangHua");
    }
};

TEST_F(CostBars, HoldTheQuotientItself) {
    // Each case holds one stock, opens one view and reads one row of it. The text and the bar must
    // agree: 25000/10000 goes with 2.5.
    const struct {
        const char* view;
        Stock stock;
        Long held;
        // Kept as a function because it must run in the loop, after the stock has been set, and
        // not while the table is built.
        std::function<void()> open;
        std::size_t row;
        const char* detail;
        float value;
    } cases[]{
        {"LianDan.costs", starStones, 25'000,
         [&] {
             game.call("LianDan.calCaiLiaoNumb");
             game.call("LianDan.choice", 1001);
         },
         0, "25000/10000", 2.5f},
        {"HeCheng.costs", starStones, 1'500'000,
         [&] {
             game.call("HeCheng.calCaiLiaoNumb");
             game.call("HeCheng.choice", 3001);
         },
         0, "1500000/1000000", 1.5f},
        {"HeCheng.costs", soulStones, 35,
         [&] {
             game.call("HeCheng.calCaiLiaoNumb");
             game.call("HeCheng.choice", 1001);
         },
         5, "35/0", infinite},
        {"QiangHua.costs", starStones, 250'000, [&] { openEnhancement(); }, 0, "250000/100000", 2.5f},
        {"QiangHua.costs", championTokens, 35, [&] { openEnhancement(); }, 6, "35/0", infinite},
        {"WenDao.price", starStones, 500'000, [&] { game.call("WenDao.caiLiao", 404); }, 0, "500000/200000",
         2.5f},
        {"WenDao.price", soulStones, 9, [&] { game.call("WenDao.caiLiao", 404); }, 3, "9/0", infinite},
        {"ShuFa.price", starStones, 500'000, [&] { game.call("ShuFa.seeMore", 4000); }, 0, "500000/250000",
         2},
    };
    for (const auto& each : cases) {
        // Wiped for each case, so that no holding of an earlier one gets into the next quotient.
        player().money = {};
        player().caiLiao = {};
        held(each.stock) = each.held;
        each.open();
        const Row& cost = game.rows(each.view).at(each.row);
        EXPECT_EQ(cost.detail, each.detail) << each.view;
        // Exact comparison works here: 2.5, 1.5 and 2 have exact float forms, and infinity equals
        // itself.
        EXPECT_EQ(cost.value, each.value) << each.view << " " << cost.detail;
    }
}

} // namespace
} // namespace morvane
