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

                // A kind of which nothing came stays in the list, drawn fainter.
                Sprite { path: gain.row.sprite; size: 28; opacity: gain.row.enabled ? 1 : 0.45 }
                Label { Layout.fillWidth: true; text: gain.row.title; color: gain.row.enabled ? Theme.text : Theme.dim; fit: true }
            }
        }
    }
    Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "ResultPanel.close" }
}
