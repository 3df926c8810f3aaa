import QtQuick
import QtQuick.Layouts
import Morvane

// The ten worn pieces, beside the two stored loadouts that they can be swapped with.
Card {
    property alias cellSize: worn.cellSize

    padding: Theme.gap
    spacing: 2

    RowLayout {
        Heading { Layout.minimumWidth: worn.implicitWidth; Layout.fillWidth: false; text: "装备栏 " + Game.widget("BeiBao.barCount").text }
        Hint { text: "切换装备栏"; centered: true }
    }
    RowLayout {
        ItemGrid { id: worn; name: "BeiBao.barCells"; action: "BeiBao.detailedAttributeForZhuangBeiLan"; columns: 5 }
        ColumnLayout {
            spacing: 0

            Repeater {
                model: ["备用一", "备用二"]

                Button {
                    required property int index
                    required property string modelData

                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    text: modelData + " " + Game.widget("BeiBao.loadoutCounts[" + index + "]").text
                    size: Theme.small
                    action: "BeiBao.zhuangBeiLanQieHuan"
                    argument: index + 1
                }
            }
        }
    }
}
