import QtQuick
import QtQuick.Layouts
import Morvane

// The three shops, each under what the player holds of its currencies.
ColumnLayout {
    component Balance: IconLabel { spacing: 6; size: Theme.small; iconSize: size + 7 }

    spacing: Theme.gap

    Tabs {
        readonly property var buttons: ["Shop.guangGaoShopBt", "Shop.duiHuanShopBt", "Shop.chongWuShopBt"]
        readonly property var openers: ["Shop.openGuangGaoShop", "Shop.openDuiHuanShop", "Shop.openChongWuShop"]

        labels: ["广告卡商店", "兑换商店", "宠物商店"]
        current: buttons.findIndex(button => !Game.widget(button).enabled)
        actions: openers.map((opener, tab) => tab === current ? "" : opener)
    }

    Deferred {
        visible: Game.widget("Shop.guangGaoShopGo").visible

        ColumnLayout {
            spacing: Theme.gap

            Card {
                padding: Theme.gap

                RowLayout {
                    ColumnLayout {
                        spacing: 2

                        Balance { name: "Shop.guangGaoKaShuText"; icon: "货币/广告卡"; size: Theme.body }
                        Hint { name: "Shop.dayCardsText" }
                    }
                    Button {
                        text: "看广告"
                        icon: "图标/广告"
                        primary: true
                        action: ["RewardedAdsButton.RequestPermission", "RewardedAdsButton.LoadRewardVideoAd"]
                    }
                }
            }
            Hint { Layout.fillWidth: true; name: "Shop.adCardGoodsRefused"; color: Theme.bad; centered: true }
            GoodsList { name: "Shop.adCardGoods"; action: "Shop.gouMaiForGuangGaoKa"; verb: "购买" }
        }
    }

    Deferred {
        visible: Game.widget("Shop.duiHuanShopGo").visible

        ColumnLayout {
            spacing: Theme.gap

            Card {
                padding: Theme.gap
                spacing: 2

                Balance { name: "Shop.zhenHunShiText"; icon: "货币/镇魂石" }
                Balance { name: "Shop.zhenHunShiSuiPianText"; icon: "货币/镇魂石碎片" }
                Balance { name: "Shop.wuJinSuiPianText"; icon: "货币/无尽碎片" }
            }
            GoodsList { name: "Shop.exchangeGoods"; action: "Shop.gouMaiForDuiHuan" }
        }
    }

    Deferred {
        visible: Game.widget("Shop.chongWuShopGo").visible

        ColumnLayout {
            spacing: Theme.gap

            Card {
                padding: Theme.gap
                spacing: 2

                Balance { name: "Shop.moWuZhiXueText"; icon: "材料/魔物之血" }
                Balance { name: "Shop.jingJiGuoShiText"; icon: "材料/荆棘果实" }
                Balance { name: "Shop.shengQuanZhiShuiText"; icon: "材料/圣泉之水" }
            }
            Hint { Layout.fillWidth: true; name: "Shop.eggRefused"; color: Theme.bad; centered: true }
            GoodsList { name: "Shop.petGoods"; action: "Shop.gouMaiForChongWu" }
        }
    }
}
