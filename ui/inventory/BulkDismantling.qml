import QtQuick
import QtQuick.Layouts
import Morvane

// The three bulk dismantlings. They ask for no confirmation, so they stand apart and say what they take.
Card {
    component Choice: RowLayout {
        id: choice

        property int number
        property string sprite
        property string quality
        property string title
        property string takes

        spacing: Theme.gap

        ItemCell { sprite: choice.sprite; quality: choice.quality; size: 44 }
        ColumnLayout {
            spacing: 2

            Label { text: choice.title; color: Theme.quality(choice.quality) }
            Hint { text: choice.takes }
        }
        // Off while the backpack holds nothing that it takes.
        Button {
            name: "BeiBao.bulkButtons[" + (choice.number - 1) + "]"
            text: "分解"
            label: "分解" + choice.title
            danger: true
            action: "BeiBao.yiJianFenJie"
            argument: choice.number
        }
    }

    Choice { number: 1; sprite: "装备/陨铁剑"; quality: "普通"; title: "蓝装"; takes: "全部普通装备" }
    Choice { number: 2; sprite: "装备/碧澜寒冰剑"; quality: "高级"; title: "紫装"; takes: "全部高级装备，不论强化等级" }
    Choice { number: 3; sprite: "装备/暗剑-雷影"; quality: "稀有"; title: "粉装"; takes: "强化不足+5的稀有装备" }
    Hint { text: "点击后立即分解背包中的装备，返还部分材料，无法撤销。装备栏与备用装备不受影响。" }
}
