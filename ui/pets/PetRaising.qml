import QtQuick
import QtQuick.Layouts
import Morvane

// Feeding and the three rerolls, each beside the item that it spends.
Scroll {
    component Reroll: RowLayout {
        id: reroll

        property int book
        property string caption
        property string value
        property string action

        spacing: Theme.gap

        PetItemCell { argument: reroll.book; label: reroll.caption + "刷新书" }
        Label { text: reroll.caption; color: Theme.dim }
        Label { Layout.fillWidth: true; text: reroll.value; fit: true }
        Button { text: "刷新" + reroll.caption; action: reroll.action }
    }

    Card {
        padding: Theme.gap

        RowLayout {
            spacing: Theme.gap

            PetItemCell { argument: 0; label: "普通宠物饲料"; quality: "普通" }
            PetItemCell { argument: 1; label: "高级宠物饲料" }
            Button { Layout.fillWidth: true; text: "喂食一次"; primary: true; action: "ChongWu.getExp"; argument: 1 }
            Button { Layout.fillWidth: true; text: "全部喂食"; action: "ChongWu.getExp"; argument: 2 }
        }
    }

    Card {
        padding: Theme.gap
        spacing: 6

        Reroll {
            book: 3
            caption: "品质"
            value: Game.widget("ChongWu.pinZhiText").text
            action: "ChongWu.refreshPinZhi"
        }
        Reroll {
            book: 4
            caption: "成长"
            value: Game.widget("ChongWu.chengZhangText").text
            action: "ChongWu.refreshChengZhang"
        }
        Reroll { book: 2; caption: "魔法"; action: "ChongWu.refreshMoFa" }

        GridLayout {
            columns: 2
            columnSpacing: 6
            rowSpacing: 6

            Repeater {
                model: 3

                PetMagicChip {
                    required property int index

                    label: Game.widget("ChongWu.moFaText[" + index + "]").text
                    action: "ChongWu.moFa"
                    argument: index
                }
            }
            PetMagicChip {
                label: "专属：" + Game.widget("ChongWu.zhuanShuMoFaText").text
                action: "ChongWu.zhuanShuMoFa"
            }
        }

        RowLayout {
            Hint { text: "点击魔法可查看效果。锁定后无法刷新，以免误触。" }
            Button { name: "ChongWu.suoDingText"; icon: "图标/锁"; action: "ChongWu.suoDing" }
        }
    }
}
