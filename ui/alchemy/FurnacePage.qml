import QtQuick
import QtQuick.Layouts
import Morvane

// The pill recipes, one card for each tier, with what still keeps the tier shut.
Rows {
    id: shelves

    model: 7
    header: Hint { width: shelves.width; bottomPadding: Theme.gap; text: "炼成的丹药放入背包，服用后提升属性。" }
    delegate: Card {
        id: shelf

        required property int index

        width: shelves.width
        padding: Theme.gap

        RowLayout {
            Heading { text: (shelf.index + 1) + "阶丹药" }
            Sprite { visible: gate.text !== ""; path: "图标/锁"; size: 16 }
            Label { id: gate; name: "LianDan.gates[" + shelf.index + "]"; size: Theme.small; color: Theme.bad }
        }
        Tiles { name: "LianDan.recipes[" + shelf.index + "]"; action: "LianDan.choice" }
    }
}
