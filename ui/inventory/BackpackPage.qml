import QtQuick
import QtQuick.Layouts
import Morvane

// The equipment bar above the backpack's cells, its materials or the bulk dismantling.
ColumnLayout {
    id: page

    property int cellSize

    spacing: 4

    EquipmentBar { cellSize: page.cellSize }
    Tabs { id: tabs; labels: ["物品", "材料", "一键分解"] }

    Scroll {
        visible: tabs.current === 0

        ItemGrid {
            Layout.alignment: Qt.AlignHCenter
            name: "BeiBao.backpackCells"
            action: "BeiBao.detailedAttributeForBeiBaoLan"
            columns: 8
            cellSize: page.cellSize

            Card {
                x: page.cellSize
                y: 2 * page.cellSize
                width: 6 * page.cellSize
                height: 2 * page.cellSize
                visible: Game.widget("BeiBao.emptyHint").visible

                Label { Layout.fillWidth: true; text: "背包空空如也"; centered: true }
                Hint { text: "合成的装备、炼成的丹药<br>和各处的奖励都会放在这里"; centered: true }
            }
        }
    }
    Deferred {
        visible: tabs.current === 1

        Scroll {
            Card {
                padding: Theme.gap

                Tiles { name: "BeiBao.caiLiaoText"; action: "BeiBao.seeCaiLiao"; columns: 3 }
                Hammers { Layout.alignment: Qt.AlignHCenter }
            }
        }
    }
    Deferred { visible: tabs.current === 2; Scroll { BulkDismantling {} } }

    RowLayout {
        Layout.leftMargin: 4
        Layout.rightMargin: 4

        Hint { text: "容量 " + Game.widget("BeiBao.backpackCount").text; fit: true }
        Button { text: "合成"; icon: "图标/合成"; action: ["HeCheng.calCaiLiaoNumb", "HeCheng.heChengGo.open"] }
        Button { text: "炼丹"; icon: "图标/炼丹"; action: ["LianDan.calCaiLiaoNumb", "LianDan.lianDanGo.open"] }
        Button { name: "BeiBao.tidyButton"; text: "整理"; primary: true; action: "BeiBao.softBeiBao" }
    }
}
