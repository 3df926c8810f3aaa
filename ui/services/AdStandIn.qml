import QtQuick
import QtQuick.Layouts
import Morvane

// Stands where a rewarded video would play.
Item {
    Sprite { anchors.fill: parent; path: "背景/夜空"; cover: true }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.margin, 360)
        spacing: Theme.margin

        Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/广告"; size: 128 }
        Label { Layout.fillWidth: true; text: "模拟广告"; size: Theme.huge; color: Theme.gold; centered: true }
        Hint { text: "这里只是激励视频的占位画面，<br>不播放真实广告，也不读取设备信息。"; centered: true }
        Bar { Layout.fillWidth: true; Layout.topMargin: Theme.margin; name: "Ad.progress" }
        Label { Layout.fillWidth: true; name: "Ad.countdown"; centered: true }
        Button { Layout.fillWidth: true; text: "关闭广告"; primary: Game.widget("Ad.progress").value >= 1; action: "Ad.close" }
    }
}
