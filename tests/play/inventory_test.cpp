// The backpack, the forge and the furnace, played by taps.
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"
#include "support/window/scene_items.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace morvane {
namespace {

// Googletest builds this fixture anew for each test, so each one starts from its own driver,
// already past the opening screens. The tests mix taps with direct writes to player(), which
// stands for the save of the running game.
class InventoryPlay : public testing::Test {
protected:
    InventoryPlay() { game.getStarted(); }

    // Sets each stock to the count rather than adding to it. The loop walks the enum by number
    // from 0 up to and including recastHammers, so it relies on the values having no gaps, and a
    // stock numbered after recastHammers would be left as it was.
    static void stockUp(Long count) {
        for (int stock = 0; stock <= static_cast<int>(Stock::recastHammers); ++stock)
            held(static_cast<Stock>(stock)) = count;
    }

    // Replaces whatever the backpack held. The order of the three loops matters, because
    // AVeteransScreensFit taps slots 14, 19, 20 and 63 by number and expects particular items
    // there.
    static void fillBackpack() {
        auto& items = player().beiBaoLan;
        items.clear();
        // The level passed for a piece that is not common is the number of items already in, which
        // is also its own slot: the piece in slot 20 is made with 20 and shows as +20.
        for (const Equipment& piece : equipmentCatalogue())
            items.push_back(bestPiece(piece.name, piece.quality == Quality::common ? 0 : std::ssize(items)));
        // Stops short of petEgg. The first three kinds come singly, the others in stacks of 12.
        for (int kind = 0; kind < static_cast<int>(Consumable::petEgg); ++kind)
            items.push_back(WuPinKu::single->make(static_cast<Consumable>(kind), kind < 3 ? 1 : 12));
        for (int tier = 3; tier <= pillTierCount; ++tier)
            for (const Pill& pill : pillCatalogue)
                items.push_back(WuPinKu::single->make(pill.kind, tier, 1999));
    }

    void tapCarried(int slot) { game.tap("BeiBao.detailedAttributeForBeiBaoLan", slot); }
    void tapWorn(int slot) { game.tap("BeiBao.detailedAttributeForZhuangBeiLan", slot); }
    /// Waits for the floating messages to go.
    void look(std::string_view name) {
        game.play(1);
        game.look(name);
    }

    PlayDriver game;
};

// Follows one piece through forge, bar, enhancement, recast and dismantling. It is the one thing
// in the backpack whenever it is there, so slot 0 finds it both times.
TEST_F(InventoryPlay, APieceGoesFromTheForgeToTheBarAndBackToOre) {
    stockUp(5'000'000);
    game.tapLabel("合成");
    game.tap("HeCheng.choice", 2003);
    game.tap("HeCheng.heCheng");
    EXPECT_TRUE(game.sees("合成天锁流川杖成功"));

    game.tap("Main.beiBao");
    tapCarried(0);
    game.tap("BeiBao.zhuangBei");
    tapWorn(2);
    game.tap("BeiBao.qiangHua");
    game.tap("QiangHua.qiangHua");
    EXPECT_TRUE(game.sees("强化增幅：1→2"));
    // The enhancement sheet lies over the backpack, so the tidy button beneath must take no tap
    // until Escape closes the sheet.
    EXPECT_FALSE(game.canTap("BeiBao.softBeiBao"));
    game.pressEscape();
    EXPECT_EQ(game.rows("BeiBao.barCells")[2].note, "+1");

    tapWorn(2);
    // Has to be set before the recast rolls, since the check below expects the exact text of the
    // best result.
    game.random.luck = ScriptedRandom::Luck::highest;
    game.tapLabel("重铸"); // A worn piece is asked about first.
    game.tap("BeiBao.chongZhu");
    EXPECT_TRUE(game.sees("攻击力+130(+6)"));
    game.tap("BeiBao.tuoXia");

    // The piece has been taken off first, so two others remain worn. They go to the second spare
    // bar, which now counts 2, and the bar in use is left empty.
    game.tap("BeiBao.zhuangBeiLanQieHuan", 2);
    EXPECT_TRUE(player().zhuangBeiLan.empty());
    EXPECT_TRUE(game.sees("备用二 2件"));

    // Read only now, so that whatever the forge and the enhancement cost does not blur the gain of
    // 1050 checked below.
    const Long ore = held(Stock::ironOre);
    tapCarried(0);
    game.tap("BeiBao.fenJie");
    EXPECT_TRUE(player().beiBaoLan.empty());
    EXPECT_EQ(held(Stock::ironOre), ore + 800 + 250);
}

TEST_F(InventoryPlay, PillsAreBrewedTidiedAndEatenAndABookIsLearnt) {
    stockUp(5'000'000);
    player().beiBaoLan = {WuPinKu::single->gaoJiXinFaShu(), WuPinKu::single->lanGong()};
    game.tap("Main.beiBao");
    game.tapLabel("炼丹");
    game.tap("LianDan.choice", 3005);
    game.tap("LianDan.lianDan");
    game.tap("LianDan.lianDan10");
    game.pressEscape();
    game.pressEscape();
    // Two items from the start, one pill from the single brew and one stack from the brew of ten:
    // 2 + 1 + 1 = 4. Brewing does not merge them.
    EXPECT_TRUE(game.sees("容量 4/64"));

    // Tidying merges the two lots of pills into one stack of 1 + 10 = 11 and puts it in slot 1.
    game.tap("BeiBao.softBeiBao");
    tapCarried(1);
    EXPECT_TRUE(game.sees("数量 11 · 已服用 0/50"));
    // Enter eats the whole stack, not a single pill. With it gone the book moves up into slot 1,
    // which is why the same slot is tapped again below.
    game.pressEnter();
    EXPECT_EQ(player().chiDanData[2].miZongDan, 11);

    const Long level = player().xinFa.gaoJiXinFaLv;
    tapCarried(1);
    game.tap("BeiBao.xueXi");
    EXPECT_EQ(player().xinFa.gaoJiXinFaLv, level + 1);

    game.tapLabel("一键分解");
    game.tap("BeiBao.yiJianFenJie", 1);
    EXPECT_TRUE(player().beiBaoLan.empty());
}

// The furnace and the pill's own sheet say the same limit, the one that eating keeps to, however the furnace
// is reached: the realm may have risen since the backpack last stored it.
TEST_F(InventoryPlay, TheFurnaceAndThePillSheetAgreeOnTheEatLimit) {
    stockUp(5'000'000);
    player().playerData.jingJie = 237;
    player().chiDanExtCnt = 0;
    // The furnace is opened before the backpack has been, so the limit must come from the realm as
    // it now stands and not from a value that the backpack left behind.
    game.tapLabel("炼丹");
    game.tap("LianDan.choice", 3005);
    EXPECT_TRUE(game.sees("限制服用：257颗"));
    game.tap("LianDan.lianDan");
    EXPECT_TRUE(game.sees("限制服用：257颗"));
    game.pressEscape();
    game.pressEscape();
    game.tap("Main.beiBao");
    tapCarried(0);
    EXPECT_TRUE(game.sees("已服用 0/257"));
}

// An enlarged screen scales every cell by a fraction of a pixel, and still draws each of them whole: along
// the top of a cell, above its picture, every pixel has the colour of its quality.
TEST_F(InventoryPlay, TheCellsOfAGridHaveNoSeamsOnAnEnlargedScreen) {
    player().beiBaoLan.assign(40, WuPinKu::single->lanGong());
    game.tap("Main.beiBao");
    // From 450 by 800 the factors are about 1.71 across and 1.28 down. Neither is whole, so cell
    // edges fall between pixels.
    game.resize(QSize(768, 1024));
    const QImage shot = game.window().grabWindow();
    int cells = 0;
    for (const QQuickItem* item : visibleItems(*game.window().contentItem())) {
        // QML appends a generated number to a component's class name, hence the match by prefix.
        // Empty cells are passed over, as are those with a badge, which could lie over the row
        // that is sampled.
        const bool plainCell = QString(item->metaObject()->className()).startsWith("ItemCell_QMLTYPE") &&
                               !item->property("sprite").toString().isEmpty() &&
                               item->property("badge").toString().isEmpty();
        if (!plainCell) continue;
        // The width serves as the height too, which keeps the frame to the square at the top of
        // the cell.
        const QRect frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->width())).toRect();
        QRect shown = shot.rect();
        // Each clipping ancestor narrows what can be seen. A cell that is partly scrolled out
        // would be compared with foreign pixels, so it is skipped.
        for (const QQuickItem* clip = item->parentItem(); clip; clip = clip->parentItem())
            if (clip->clip())
                shown &= clip->mapRectToScene(QRectF(0, 0, clip->width(), clip->height())).toRect();
        if (!shown.contains(frame)) continue;
        // What lies behind shows a little through the fill; a seam shows it whole.
        const int y = frame.top() + 3;
        const QColor fill = shot.pixelColor(frame.center().x(), y);
        for (int x = frame.left() + 6; x <= frame.right() - 6; ++x) {
            const QColor seen = shot.pixelColor(x, y);
            // The largest difference in any one channel: (123, 78, 40) against (120, 80, 40) gives
            // 3, which is within the 6 allowed.
            const int apart =
                std::max({std::abs(seen.red() - fill.red()), std::abs(seen.green() - fill.green()),
                          std::abs(seen.blue() - fill.blue())});
            ASSERT_LE(apart, 6) << "a seam crosses the cell at " << x;
        }
        ++cells;
    }
    // Without this the test would pass on an empty loop, for instance if the component were
    // renamed.
    EXPECT_GT(cells, 20);
    game.resize(QSize(450, 800));
}

TEST_F(InventoryPlay, ANewcomersScreensFit) {
    game.tap("Main.beiBao");
    look("backpack-new");
    tapWorn(0);
    look("item-common");
    game.pressEscape();
    game.tapLabel("一键分解");
    look("backpack-dismantling");
    game.tapLabel("合成");
    look("synthesis");
    game.tap("HeCheng.choice", 1007);
    look("synthesis-common");
    game.tap("HeCheng.heCheng");
    EXPECT_TRUE(game.sees("材料不足合成失败")) << "the button looks switched off, but still answers";
    game.pressEscape();
    game.pressEscape();
    game.tapLabel("炼丹");
    look("furnace");
    game.tap("LianDan.choice", 7008);
    look("furnace-recipe");
    game.pressEscape();
    look("furnace-end");
}

TEST_F(InventoryPlay, AVeteransScreensFit) {
    becomeVeteran();
    // Set after becomeVeteran, so these figures stand whatever that call put there. Their length
    // is what strains the layout.
    stockUp(987'654'321'012'345);
    fillBackpack();
    game.tap("Main.beiBao");
    look("backpack-late");
    tapCarried(20);
    EXPECT_TRUE(game.sees("苍穹碧落-蝉鸣+20"));
    look("item-robe");
    game.pressEscape();
    tapCarried(19);
    look("item-rare");
    game.tap("BeiBao.qiangHua");
    EXPECT_FALSE(game.looksOff("QiangHua.qiangHua"));
    // The lowest roll makes the attempt succeed, taking the piece of slot 19 from +19 to +20, the
    // top level.
    game.random.luck = ScriptedRandom::Luck::lowest;
    game.tap("QiangHua.qiangHua");
    // At +20 an attempt that the stocks would pay for changes nothing and says nothing.
    EXPECT_TRUE(game.sees("已达最高等级"));
    EXPECT_TRUE(game.looksOff("QiangHua.qiangHua"));
    // The step and its price stay as the game states them, beside the line that says no attempt goes on.
    EXPECT_TRUE(game.sees("强化增幅：20→21"));
    EXPECT_TRUE(game.sees("/9999999999999"));
    // Lets the message of the successful attempt fade, so that an empty message below speaks for
    // the Enter key alone.
    game.play(1);
    const Long stars = held(Stock::starStones);
    game.pressEnter();
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(held(Stock::starStones), stars);
    look("enhancement-top");
    game.pressEscape();
    tapCarried(14);
    game.tap("BeiBao.qiangHua");
    EXPECT_TRUE(game.sees("成功率 10%"));
    look("enhancement");
    game.pressEscape();
    tapCarried(63);
    look("item-pill");
    game.pressEscape();
    game.tapLabel("材料");
    look("backpack-materials");
    game.tap("BeiBao.seeCaiLiao", 6);
    look("item-material");
    game.pressEscape();
    game.tapLabel("合成");
    game.tap("HeCheng.choice", 3006);
    look("synthesis-rare");
}

} // namespace
} // namespace morvane
