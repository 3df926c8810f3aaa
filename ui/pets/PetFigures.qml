import QtQuick
import QtQuick.Layouts
import Morvane

// The stats that the active and the secondary pet draw from the character's.
Scroll {
    Card {
        Repeater {
            model: Game.widget("ChongWu.stats").rows

            RowLayout {
                id: line

                required property var row

                Sprite { path: line.row.sprite; size: 24 }
                Label { text: line.row.title; color: Theme.dim }
                Label { Layout.fillWidth: true; text: line.row.note; horizontalAlignment: Text.AlignRight; fit: true }
            }
        }
        Hint { text: "宠物属性随角色属性和宠物品质提升，括号内是副宠的加成。" }
    }
    Card {
        visible: explanation.text !== ""
        title: "专属魔法"

        Hint { id: explanation; name: "ChongWu.exclusiveMagicHint" }
    }
}
