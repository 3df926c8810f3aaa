import QtQuick
import QtQuick.Layouts
import Morvane

// The settings: a card from each feature that has any.
Scroll {
    CloudSaveCard {}

    GiftCodeCard {}

    Card {
        title: "游戏"

        Button { Layout.fillWidth: true; text: "新手指引"; icon: "图标/帮助"; action: "PlayerManager.xinShouShuoMingGo.open" }
    }

    AccountCard {}
}
