import QtQuick
import QtQuick.Layouts
import Morvane

// A page for each tower, above the day's blessing.
ColumnLayout {
    id: panel

    spacing: Theme.gap

    // Two even columns of figures, but on a narrow screen each as wide as its longest figure, and never so narrow
    // that its figure would shrink below the smallest size: a 15-digit one still fits at 360 wide.
    component Total: IconLabel {
        Layout.preferredWidth: panel.width >= 400 ? 100 : implicitWidth
        Layout.minimumWidth: iconSize + spacing + (implicitWidth - iconSize - spacing) * Theme.tiny / Theme.small
        spacing: 4
        size: Theme.small
        iconSize: 20
    }

    Tabs {
        labels: ["欲望之塔", "无尽之塔"]
        actions: ["MoTa.openMoTa", "MoTa.openMoTa1"]
        current: Game.widget("MoTa.moTa2Go").visible ? 1 : 0
    }

    TowerPage {
        visible: Game.widget("MoTa.moTa1Go").visible
        backdrop: "背景/区域/欲望之塔"
        bestName: "MoTa.curMaxText"
        passesName: "MoTa.passCardNumb1Text"
        sweepName: "MoTa.desireSweepText"
        rules: "从0层登起，术法与装备特性无效，每10层可选一次赐福"
        fightAction: "MoTaFight.fight"
        sweepAction: "MoTa.saoDangMoTa"
        sweepRefusal: "MoTa.desireSweepRefused"

        GridLayout {
            columns: 2
            rowSpacing: 2

            Total { icon: "图标/攻击"; name: "MoTa.lingshangText" }
            Total { icon: "图标/暴击"; name: "MoTa.baojijishuText" }
            Total { icon: "图标/防御"; name: "MoTa.lingfangText" }
            Total { icon: "图标/闪避"; name: "MoTa.shanbijishuText" }
            Total { icon: "图标/生命"; name: "MoTa.shengmingzhiText" }
            Total { icon: "图标/速度"; name: "MoTa.sudujishuText" }
        }
    }

    Deferred {
        visible: Game.widget("MoTa.moTa2Go").visible

        TowerPage {
            backdrop: "背景/区域/无尽之塔"
            bestName: "MoTa.curMax1Text"
            passesName: "MoTa.passCardNumb2Text"
            sweepName: "MoTa.endlessSweepText"
            rules: "从最大层数的一半登起，生命值不恢复；扫荡另需今日广告卡"
            fightAction: "MoTaFight1.fight"
            sweepAction: "MoTa.saoDangMoTa1"
            sweepRefusal: "MoTa.endlessSweepRefused"

            // Side by side while both amounts fit, else one above the other.
            GridLayout {
                columns: fragments.implicitWidth + adCards.implicitWidth + columnSpacing <= parent.width ? 2 : 1

                Total { id: fragments; icon: "货币/无尽碎片"; name: "MoTa.wuJinSuiPianText" }
                Total { id: adCards; icon: "货币/广告卡"; name: "MoTa.adCardText" }
            }
        }
    }

    Card {
        padding: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Sprite { path: "图标/赐福"; size: 36 }
            ColumnLayout {
                spacing: 0

                Label { Layout.fillWidth: true; name: "MoTa.jinRiCiFuText"; fit: true }
                Hint { name: "MoTa.blessingEffectText"; fit: true }
            }
            Button { text: "选择"; action: "MoTa.ciFuGo.open" }
        }
    }
}
