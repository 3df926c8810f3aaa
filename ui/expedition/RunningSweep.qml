import QtQuick
import QtQuick.Layouts
import Morvane

// The hero away in the area that is being swept.
ColumnLayout {
    spacing: Theme.gap

    Card {
        padding: Theme.gap

        Item {
            Layout.fillWidth: true
            implicitHeight: 190

            Sprite { anchors.fill: parent; name: "ShenYou.sweptImage"; cover: true }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                path: "玩家/战斗"
                size: 130
            }
        }
        Label { Layout.fillWidth: true; text: "扫荡中"; size: Theme.large; color: Theme.gold; centered: true }
        Label { Layout.fillWidth: true; name: "ShenYou.shuoMingText"; lineHeight: 1.3; centered: true }
        Bar { Layout.fillWidth: true; Layout.margins: Theme.gap; implicitHeight: 10; name: "ShenYou.sweepBar" }
    }
    Hint { text: "离线时扫荡照常进行，结束后再次进入神游即可领取收益"; centered: true }
    Item { Layout.fillHeight: true }
}
