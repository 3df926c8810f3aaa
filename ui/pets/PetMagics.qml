import QtQuick
import QtQuick.Layouts
import Morvane

// The pet's magics, in sight of the button that rerolls them.
Scroll {
    Card {
        padding: Theme.gap
        spacing: 6

        PetReroll { book: 2; caption: "魔法"; action: "ChongWu.refreshMoFa" }

        GridLayout {
            columns: 2
            columnSpacing: 6
            rowSpacing: 6

            Repeater {
                model: 3

                PetMagicChip {
                    required property int index

                    label: Game.widget("ChongWu.moFaText[" + index + "]").text
                    enabled: !Game.widget("ChongWu.noPetGo").visible
                    action: "ChongWu.moFa"
                    argument: index
                }
            }
            PetMagicChip {
                label: "专属：" + Game.widget("ChongWu.zhuanShuMoFaText").text
                // Only a magic that the pet has can be explained.
                enabled: Game.widget("ChongWu.zhuanShuMoFaText").text !== "无" && !Game.widget("ChongWu.noPetGo").visible
                action: "ChongWu.zhuanShuMoFa"
            }
        }

        PetLock { hint: "点击魔法可查看效果。" }
    }
    Card {
        visible: effect.text !== ""
        padding: Theme.gap

        Hint { id: effect; name: "ChongWu.exclusiveEffect" }
    }
}
