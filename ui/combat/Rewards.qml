import QtQuick
import QtQuick.Layouts
import Morvane

// The result pop-up's list of rewards, each line with its picture.
ColumnLayout {
    id: rewards

    readonly property int line: 32

    spacing: Theme.margin

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 48
        name: "ResultPanel.zhanDouShouYiRewardText"
        leftPadding: 36
        lineHeight: rewards.line
        lineHeightMode: Text.FixedHeight

        Column {
            y: rewards.line - 1

            EachRow {
                model: Game.widget("ResultPanel.pictures").rows

                Sprite {
                    required property var row

                    width: 28
                    height: rewards.line
                    path: row.sprite
                }
            }
        }
    }
    Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "ResultPanel.close" }
}
