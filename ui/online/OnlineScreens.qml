import QtQuick
import QtQuick.Layouts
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

    Sheet {
        name: "UpData.version"
        title: "需要更新"
        level: Layers.notice
        closable: false

        ColumnLayout {
            spacing: Theme.margin

            Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/云存档"; size: 72 }
            Label { Layout.fillWidth: true; text: "当前版本过旧，游戏已暂停。<br>请更新到最新版本后再来。"; centered: true }
            Hint { text: "你的存档不受影响。"; centered: true }
            Button { Layout.fillWidth: true; text: "退出游戏"; primary: true; action: "Game.quit" }
        }
    }
}
