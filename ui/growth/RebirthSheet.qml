import QtQuick
import QtQuick.Layouts
import Morvane

// Asks before a rebirth, and says what it costs.
ColumnLayout {
    spacing: Theme.gap

    Scroll {
        Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/转生"; size: 64 }
        Hint { text: "境界回到1级，各项属性保留当前的一半（不低于原有基础值）。转生无法撤销。"; color: Theme.text }
        RebirthGains {}
        Card {
            title: "将会失去"
            padding: Theme.gap
            spacing: 4

            Hint {
                text: "全部装备、背包物品与材料，已服丹药，天赋、术法与冥想加成，镇魂石及其碎片、无尽碎片，魔塔层数，第10区域之后的进度，以及未领取的扫荡。"
                color: Theme.bad
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        Button { Layout.fillWidth: true; text: "再想想"; action: "ZhuanSheng.zhuanShengGo.close" }
        Button {
            Layout.fillWidth: true
            text: "确认转生"
            danger: true
            lock: "ZhuanSheng.lock"
            action: ["ZhuanSheng.zhuanSheng", "ZhuanSheng.refreshZhuanShengPanel"]
        }
    }
}
