import QtQuick
import QtQuick.Layouts
import Morvane

// The twelve blessings of the day, by level. A dimmed one can still be tapped, and says why it is refused.
ColumnLayout {
    spacing: 6

    component Choice: Tap {
        id: choice

        required property var row

        Layout.fillWidth: true
        implicitWidth: 100
        implicitHeight: 48
        label: row.title
        action: "MoTa.choiceXingJieBuff"
        argument: row.argument

        Plate {
            anchors.fill: parent
            radius: Theme.innerRadius
            lit: choice.row.marked || choice.pressed
            marked: choice.row.marked
            border.width: choice.row.marked ? 2 : 1
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: 5
            opacity: choice.row.enabled ? 1 : 0.5
            spacing: 4

            Sprite { path: choice.row.sprite; size: 24 }
            ColumnLayout {
                spacing: 0

                Label { Layout.fillWidth: true; text: choice.row.title; fit: true }
                Hint { text: choice.row.detail; fit: true }
            }
        }
    }

    Repeater {
        model: 3

        ColumnLayout {
            id: level

            required property int index

            spacing: 4

            Heading { name: "MoTa.blessingLevelText[" + level.index + "]"; size: Theme.small }
            GridLayout {
                columns: 2
                rowSpacing: 4
                columnSpacing: 4

                EachRow { model: Game.widget("MoTa.blessings[" + level.index + "]").rows; Choice {} }
            }
        }
    }
    Hint { text: "当日有效，欲望之塔内无效；持有时无法转生"; centered: true }
    RowLayout {
        spacing: Theme.gap

        Button { Layout.fillWidth: true; text: "清除赐福"; action: "MoTa.choiceXingJieBuff"; argument: 0 }
        Button { Layout.fillWidth: true; text: "完成选择"; primary: true; action: "MoTa.ciFuGo.close" }
    }
}
