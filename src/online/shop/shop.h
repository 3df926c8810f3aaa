// The shop panel: daily goods for ad cards (guang gao ka), the exchange (dui huan) of currencies and
// materials, and the pet (chong wu) shop.
#pragma once

#include "online/shop/shop_goods.h"
#include "platform/component.h"

namespace morvane {

class Shop final : public Component, public Single<Shop> {
public:
    explicit Shop(Scene& scene) : Component(scene, "Shop") {}

    void expose(Exposer& ui) override;

    /// Only this tab renews the daily limits, and it does so for all three.
    void openGuangGaoShop();
    void openDuiHuanShop();
    void openChongWuShop();

    // Buy (gou mai) the goods of slot `x`. Only a purchase with ad cards saves.
    void gouMaiForGuangGaoKa(int x);
    void gouMaiForDuiHuan(int x);
    void gouMaiForChongWu(int x);

    Node shopGo;

private:
    void showTab(const Node& page);
    // Each of these shows its refusal and gives false, or makes the trade.
    bool buyAdCardSlot(int slot);
    bool buyWithEitherPool(std::size_t slot);
    bool trade(const Offer& offer);
    bool exchange(const Offer& offer);
    bool refuse(std::string_view reason) const;

    Node guangGaoShopGo, duiHuanShopGo, chongWuShopGo;
    Button guangGaoShopBt, duiHuanShopBt, chongWuShopBt;
    List adCardGoods_, exchangeGoods_, petGoods_;
    // What the player holds of each tab's currencies.
    Label guangGaoKaShuText;
    Label dayCardsText_;         ///< The day's part of that count, the only one that the passes take.
    Refusal adCardGoodsRefused_; ///< While the backpack has no room for what the ad cards buy.
    Refusal eggRefused_;         ///< While the pet bag has no room for an egg.
    Label zhenHunShiSuiPianText, wuJinSuiPianText, zhenHunShiText;
    Label moWuZhiXueText, jingJiGuoShiText, shengQuanZhiShuiText;
};

} // namespace morvane
