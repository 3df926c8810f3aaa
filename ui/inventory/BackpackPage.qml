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
        }
    }
    Scroll {
        visible: tabs.current === 1

        Card {
            padding: Theme.gap

            Tiles { name: "BeiBao.caiLiaoText"; action: "BeiBao.seeCaiLiao"; columns: 3 }
            Hammers { Layout.alignment: Qt.AlignHCenter }
        }
    }
    Scroll { visible: tabs.current === 2; BulkDismantling {} }

    RowLayout {
        Layout.leftMargin: 4
        Layout.rightMargin: 4

        Hint { text: "容量 " + Game.widget("BeiBao.backpackCount").text; fit: true }
        Button { text: "合成"; icon: "图标/合成"; action: ["HeCheng.calCaiLiaoNumb", "HeCheng.heChengGo.open"] }
        Button { text: "炼丹"; icon: "图标/炼丹"; action: ["LianDan.calCaiLiaoNumb", "LianDan.lianDanGo.open"] }
        Button { text: "整理"; primary: true; action: "BeiBao.softBeiBao" }
    }
}
