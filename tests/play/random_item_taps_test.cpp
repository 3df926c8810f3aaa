// Random taps over the backpack, the forge, the furnace and the pets must cost the player nothing unasked.
#include "platform/text.h"
#include "rules/stocks.h"
#include "rules/wu_pin_ku.h"
#include "state/player_manager.h"
#include "support/window/play_driver.h"
#include "support/window/scene_items.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace morvane {
namespace {

// Counts the stocks from 0 up to growthBooks. This holds only while growthBooks is the last
// enumerator and the values have no gaps: one added after it would be neither filled nor checked.
constexpr int stockCount = static_cast<int>(Stock::growthBooks) + 1;

/// How many the player owns of each item by its name, and of each stored pet by its caption.
std::map<std::string, Long> belongings() {
    std::map<std::string, Long> owned;
    const Data::PlayerSaveData& save = player();
    // Amounts of one name are summed over all these lists, so an item that moves from one to
    // another is not taken for a loss.
    for (const auto* items : {&save.beiBaoLan, &save.zhuangBeiLan, &save.zhuangBeiLan2, &save.zhuangBeiLan3,
                              &save.chongWu.beiBaoLan})
        for (const Data::WuPinData& item : *items) owned[item.wuPinName.get()] += item.wuPinShuLiang;
    // Two stored pets of the same level and name share one entry with a count of 2.
    for (const Data::ChongWuData& pet : save.chongWuLan) ++owned[formatted("Lv.{0}\n{1}", pet.Lv, pet.name)];
    return owned;
}

// The constructor gives a save with plenty of stocks, each test adds the items for its screens,
// and tapAtRandom() compares the belongings before and after every tap. A loss is allowed only for
// the item whose detail view was open.
class RandomItemTaps : public testing::Test {
protected:
    RandomItemTaps() {
        game.getStarted();
        player().playerData.jingJie = 40;
        // All stocks are filled first and single ones changed afterwards. The scarce ones hold 6,
        // few enough to run out during the taps, which puts the check against negative stocks to
        // use.
        for (int stock = 0; stock < stockCount; ++stock) held(static_cast<Stock>(stock)) = 20'000;
        held(Stock::starStones) = 3'000'000;
        for (const Stock scarce : {Stock::recastHammers, Stock::magicBooks, Stock::qualityBooks})
            held(scarce) = 6;
    }

    // Stops at the first failure, so that the trace names the tap that caused it and later taps do
    // not pile up on a broken state.
    void tapAtRandom(int taps) {
        for (int tap = 0; tap < taps && !HasFailure(); ++tap) {
            QQuickItem& control = anyControl();
            // The action, the heading and the belongings are read before the click, since the
            // click may close the view that the control belongs to.
            const std::string action = actionsOf(control).join(' ').toStdString();
            SCOPED_TRACE(formatted("tap {0}: {1}", tap, action));
            const std::string shown = onShow();
            const auto before = belongings();
            game.click(control);
            // Dismantling all at once takes many items without opening any, so only the check of
            // the stocks applies to it.
            if (action != "BeiBao.yiJianFenJie") expectNoLossBut(shown, before);
            for (int stock = 0; stock < stockCount; ++stock) EXPECT_GE(held(static_cast<Stock>(stock)), 0);
            game.play(0.2);
        }
    }

    PlayDriver game;

private:
    /// Every action is as likely as any other, so that the many recipes do not crowd out the buttons. Items
    /// are opened more often, since most actions lie behind one.
    QQuickItem& anyControl() {
        // Draws an action first and then one of its controls. With one detail action and twelve
        // others there are 20 lots, and the detail action has 8 of them, however many cells or
        // recipes each action has.
        const auto controls = controlsByAction();
        std::vector<QString> lots;
        for (const auto& [action, items] : controls)
            lots.insert(lots.end(), action.startsWith("BeiBao.detailedAttribute") ? 8 : 1, action);
        return *anyOf(controls.at(anyOf(lots)));
    }

    /// The controls of these panels and their tabs, without the empty cells.
    std::map<QString, std::vector<QQuickItem*>> controlsByAction() {
        // The last alternative, a bare end of text, lets through controls that name no action.
        // Others must begin with one of the panel names.
        static const QRegularExpression ours("^(BeiBao|QiangHua|HeCheng|LianDan|ChongWu|$)");
        game.settle();
        std::map<QString, std::vector<QQuickItem*>> controls;
        for (QQuickItem* item : visibleItems(game.reachable())) {
            if (!isTap(*item) || !item->property("enabled").toBool() || readText(*item, "label") == "空格")
                continue;
            if (const QString action = actionsOf(*item).join(' '); action.contains(ours))
                controls[action].push_back(item);
        }
        return controls;
    }

    // Relies on range() leaving out its upper bound: three choices give an index from 0 to 2. An
    // index outside the list makes at() throw.
    template <class Choice>
    Choice anyOf(const std::vector<Choice>& choices) {
        return choices.at(chance_.range(0, static_cast<int>(choices.size())));
    }

    /// The heading of the open detail view; "" when there is none.
    std::string onShow() {
        for (const auto& [view, heading] :
             {std::pair{"BeiBao.detailedeDisplayGO", "BeiBao.wuPinMingchengText"},
              {"ChongWu.detailedeDisplayGO", "ChongWu.wuPinMingchengText"},
              {"ChongWuLan.gongNengXuanZeGo", "ChongWuLan.xuanZhongChongText"}})
            if (game.shown(view)) return game.text(heading);
        return "";
    }

    // An item that is gone altogether is read as 0, because the lookup in the map adds it; that is
    // why the map is not const. If 3 become 2, the heading must start with the item's name. With
    // no view open the heading is empty, and a loss of any named item fails.
    static void expectNoLossBut(const std::string& shown, const std::map<std::string, Long>& before) {
        auto after = belongings();
        for (const auto& [name, count] : before)
            EXPECT_TRUE(after[name] >= count || shown.starts_with(name))
                << name << " went, showing " << shown;
    }

    // A fixed seed, so each run draws from the same sequence.
    SeededRandom chance_{5};
};

TEST_F(RandomItemTaps, OverTheBackpack) {
    auto& items = player().beiBaoLan;
    for (const Equipment& piece : equipmentCatalogue()) {
        items.push_back(
            WuPinKu::single->make(piece.kind, piece.quality, piece.quality == Quality::rare ? 8 : 0));
        // Three items are added per round, so size / 3 grows by one each time and the six kinds
        // come up in turn.
        items.push_back(WuPinKu::single->make(static_cast<Consumable>(items.size() / 3 % 6), 1));
        // The size moves on by 3 per round, and 3 shares no factor with 8, so eight rounds reach
        // all eight values.
        items.push_back(WuPinKu::single->make(static_cast<PillKind>(items.size() % 8), 3, 30));
    }
    game.tap("Main.beiBao");
    tapAtRandom(500);
}

TEST_F(RandomItemTaps, OverThePets) {
    player().chongWu.beiBaoLan.assign(16, WuPinKu::single->shenMiChongWuDan());
    player().chongWu.yongYouBB = true;
    player().chongWuData = WuPinKu::single->ciKeTuChongWu();
    // Levels 1 to 8 give every pet in the bar a caption of its own, so the loss of one cannot hide
    // behind another.
    for (int level = 1; level <= 8; ++level)
        player().chongWuLan.emplace_back(WuPinKu::single->fuLingYuChongWu()).Lv = level;
    game.tapLabel("宠物");
    tapAtRandom(250);
}

} // namespace
} // namespace morvane
