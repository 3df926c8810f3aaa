import QtQuick
import QtQuick.Layouts
import Morvane

// Covers the hero while the player is banned. The settings and the rest of the game stay within reach.
Rectangle {
    visible: Game.widget("XiuLian.yichangGo").visible
    color: Theme.veil

    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 340)
        border.color: Theme.bad

        Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/锁"; size: 36 }
        Label { Layout.fillWidth: true; text: "账号数据异常"; size: Theme.large; color: Theme.bad; centered: true }
        Hint { text: "该账号已被封禁，修炼与战斗均已暂停。"; centered: true }
    }
}
