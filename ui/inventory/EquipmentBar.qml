import QtQuick
import QtQuick.Layouts
import Morvane

// The ten worn pieces, beside the two stored loadouts that they can be swapped with.
Card {
    padding: Theme.gap
    spacing: 2

    RowLayout {
        Heading { text: "装备栏 " + Game.widget("BeiBao.barCount").text }
        Label { Layout.preferredWidth: loadouts.width; text: "切换装备栏"; size: Theme.small; color: Theme.dim; centered: true }
    }
    RowLayout {
        ItemGrid { name: "BeiBao.barCells"; action: "BeiBao.detailedAttributeForZhuangBeiLan"; columns: 5 }
        ColumnLayout {
            id: loadouts

            spacing: 0

            Repeater {
                model: ["备用一", "备用二"]

                Button {
                    required property int index
                    required property string modelData

                    Layout.fillHeight: true
                    implicitWidth: 92
                    text: modelData + " " + Game.widget("BeiBao.loadoutCounts[" + index + "]").text
                    size: Theme.small
                    action: "BeiBao.zhuangBeiLanQieHuan"
                    argument: index + 1
                }
            }
        }
    }
}
