import QtQuick
import QtQuick.Layouts
import Morvane

// The result pop-up's list of rewards, each line with its picture, under the game's heading.
ColumnLayout {
    id: rewards

    readonly property var gains: Game.widget("ResultPanel.gains")

    spacing: Theme.margin

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 48
        spacing: 4

        Label { name: "ResultPanel.zhanDouShouYiRewardText"; text: widget.text.split("<br>")[0] }
        EachRow {
            model: rewards.gains.rows

            RowLayout {
                id: gain

                required property var row

                spacing: 8

                Sprite { path: gain.row.sprite; size: 28 }
                Label { Layout.fillWidth: true; text: gain.row.title; fit: true }
            }
        }
        Hint { visible: rewards.gains.count === 0; text: "这次什么也没有得到"; size: Theme.body }
    }
    Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "ResultPanel.close" }
}
