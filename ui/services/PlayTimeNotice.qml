import QtQuick
import QtQuick.Layouts
import Morvane

// Tells a minor why the game is about to end.
ColumnLayout {
    spacing: Theme.margin

    Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/锁"; size: 56 }
    Label { Layout.fillWidth: true; text: "未满18周岁的玩家可以游戏的时间是"; centered: true }
    Label { Layout.fillWidth: true; text: "周五、周六、周日 20:00–21:00"; size: Theme.large; color: Theme.gold; centered: true }
    Hint { text: "现在不在这个时段。进度会保留，到时再来吧。"; centered: true }
    Button { Layout.fillWidth: true; text: "退出游戏"; primary: true; action: "PlayTime.acknowledge" }
    Hint { name: "PlayTime.countdown"; centered: true }
}
