import QtQuick
import QtQuick.Layouts
import Morvane

// The active pet, above four tabs: raising it, its magics, its stats, and the eggs.
ColumnLayout {
    id: panel

    readonly property bool noPet: Game.widget("ChongWu.noPetGo").visible

    spacing: Theme.gap

    Card {
        padding: Theme.gap

        RowLayout {
            spacing: Theme.margin

            PetPortrait { name: "ChongWu.liHuiImage" }
            ColumnLayout {
                spacing: 2

                RowLayout {
                    Label { name: "ChongWu.nameText"; size: Theme.large; color: Theme.gold }
                    Label { Layout.fillWidth: true; name: "ChongWu.LvText"; fit: true }
                }
                RowLayout {
                    Hint { Layout.fillWidth: false; text: "战斗力" }
                    Label { Layout.fillWidth: true; name: "ChongWu.zhanDouLiText"; color: Theme.gold; fit: true }
                }
                Bar {
                    Layout.fillWidth: true
                    name: "ChongWu.expSlider"
                    text: Game.widget("ChongWu.expText").text
                    tone: Theme.good
                }
                RowLayout {
                    Button {
                        Layout.fillWidth: true
                        text: "宠物栏"
                        action: ["ChongWuLan.openChongWuLan", "ChongWuLan.page.open"]
                    }
                    // Evolution is not open yet: the tap only says so.
                    Button { Layout.fillWidth: true; text: "进化"; muted: true; action: "ChongWu.jinHua" }
                }
            }
        }
    }

    // A player without a pet starts at the eggs.
    Tabs { id: tabs; labels: ["培养", "魔法", "能力", "宠物蛋"]; current: panel.noPet ? 3 : 0 }

    Deferred { visible: tabs.current === 0; PetRaising {} }
    Deferred { visible: tabs.current === 1; PetMagics {} }
    Deferred { visible: tabs.current === 2; PetFigures {} }
    Deferred { visible: tabs.current === 3; PetEggs {} }
}
