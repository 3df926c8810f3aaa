import QtQuick
import Morvane

// The shop, the leaderboards, and the notice that stops an outdated game.
Item {
    Page { name: "Shop.shopGo"; title: "商店"; level: Layers.subPage; ShopPage {} }

    Page {
        name: "PaiHangBang.paiHangBangGo"
        title: "排行榜"
        level: Layers.subPage
        backAction: "PaiHangBang.close"

        BoardsPage {}
    }

    BlockingNotice {
        name: "UpData.version"
        title: "需要更新"
        icon: "图标/云存档"
        text: "当前版本过旧，游戏已暂停。<br>请更新到最新版本后再来。"
        hint: "你的存档不受影响。"
    }
}
