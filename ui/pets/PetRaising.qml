import QtQuick
import QtQuick.Layouts
import Morvane

// Feeding and the rerolls of quality and growth, each beside the item that it spends.
Scroll {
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

        PetReroll {
            book: 3
            caption: "品质"
            value: Game.widget("ChongWu.pinZhiText").text
            action: "ChongWu.refreshPinZhi"
        }
        PetReroll {
            book: 4
            caption: "成长"
            value: Game.widget("ChongWu.chengZhangText").text
            action: "ChongWu.refreshChengZhang"
        }
        PetLock { hint: "品质可能不升反降，魔王起必降。" }
    }
}
