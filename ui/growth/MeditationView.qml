import QtQuick
import QtQuick.Layouts
import Morvane

// The meditation bonuses of this life, and the six stats on which to meditate.
ColumnLayout {
    spacing: Theme.gap

    Card {
        id: bonuses

        Layout.fillHeight: true

        RowLayout {
            Heading { text: "本世加成" }
            Chip { text: Game.widget("ZhuanSheng.mxCntText2").text }
        }
        RowLayout {
            spacing: Theme.margin

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Sprite { anchors.fill: parent; name: "ZhuanSheng.minXiangImgGo"; path: "玩家/打坐" }
            }
            // Six lines, spaced out where the card has the room.
            Label {
                Layout.preferredWidth: 130
                name: "ZhuanSheng.mxAddText"
                color: Theme.good
                lineHeight: bonuses.height >= 230 ? 1.3 : 1
            }
        }
    }
    Hint { text: "选择一项属性，消耗镇魂石冥想；加成保留到下次转生"; centered: true; fit: true }
    GridLayout {
        Layout.fillHeight: false
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        EachRow {
            model: Game.widget("ZhuanSheng.meditationStats").rows

            ChoiceTile {
                required property var row

                label: row.title
                icon: row.sprite
                action: "ZhuanSheng.choice"
                argument: row.argument
            }
        }
    }
}
