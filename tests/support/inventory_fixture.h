// A running game with an empty backpack, an empty bar and no stocks, for the tests of items and crafting.
#pragma once

#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/saving.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {

class InventoryFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    InventoryFixture() {
        bag.clear();
        bar.clear();
        player().money = {};
        player().caiLiao = {};
    }

    /// Runs a handler, and tells whether it saved.
    bool saves(std::string_view handler, int argument = 0) {
        return savesDuring([&] { game.call(handler, argument); });
    }

    void selectCarried(int slot) { game.call("BeiBao.detailedAttributeForBeiBaoLan", slot); }
    void selectWorn(int slot) { game.call("BeiBao.detailedAttributeForZhuangBeiLan", slot); }

    /// "陨铁剑", or "1阶战力丸x5" for a stack.
    static Texts contents(const std::vector<Data::WuPinData>& items) {
        Texts texts;
        for (const auto& item : items) {
            const Long count = item.wuPinShuLiang;
            texts.push_back(item.wuPinName.get() + (count == 1 ? "" : "x" + std::to_string(count)));
        }
        return texts;
    }

    static std::vector<Long> counts(std::span<const Stock> stocks) {
        std::vector<Long> found;
        for (const Stock stock : stocks) found.push_back(held(stock));
        return found;
    }

    static void hold(std::span<const Stock> stocks, const std::vector<Long>& amounts) {
        for (std::size_t i = 0; i < stocks.size(); ++i) held(stocks[i]) = amounts.at(i);
    }

    TestGame game;
    WuPinKu& factory = *WuPinKu::single;
    std::vector<Data::WuPinData>& bag = player().beiBaoLan;
    std::vector<Data::WuPinData>& bar = player().zhuangBeiLan;
};

} // namespace morvane
