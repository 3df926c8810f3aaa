import QtQuick
import QtQuick.Layouts
import Morvane

// Feeding and the rerolls of quality and growth, each beside the item that it spends.
Scroll {
    // Without a pet or anything to feed it with, a tap can only refuse.
    component Feed: Button {
        Layout.fillWidth: true
        muted: Game.widget("ChongWu.noPetGo").visible || Game.widget("ChongWu.noFeed").visible
        action: "ChongWu.getExp"
    }

    Card {
        padding: Theme.gap

        GridLayout {
            id: feeding

            // The feeds stand beside their buttons where there is room for all four, and above them otherwise.
            readonly property int wanted: normal.implicitWidth + advanced.implicitWidth + once.implicitWidth
                                          + all.implicitWidth + 3 * columnSpacing

            Layout.fillWidth: true
            columns: width >= wanted ? 4 : 2
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            PetItemCell { id: normal; Layout.alignment: Qt.AlignHCenter; argument: 0; label: "普通宠物饲料"; quality: "普通" }
            PetItemCell { id: advanced; Layout.alignment: Qt.AlignHCenter; argument: 1; label: "高级宠物饲料" }
            Feed { id: once; text: "喂食一次"; primary: true; argument: 1 }
            Feed { id: all; text: "全部喂食"; argument: 2 }
        }
    }

    Card {
        padding: Theme.gap
        spacing: 6

        PetReroll {
            id: quality

            book: 3
            caption: "品质"
            value: Game.widget("ChongWu.pinZhiText").text
            action: "ChongWu.refreshPinZhi"
            bookWidth: Math.max(quality.countWidth, growth.countWidth)
        }
        PetReroll {
            id: growth

            book: 4
            caption: "成长"
            value: Game.widget("ChongWu.chengZhangText").text
            action: "ChongWu.refreshChengZhang"
            bookWidth: quality.bookWidth
        }
        PetLock { hint: "品质可能不升反降，魔王起必降。" }
    }
}
