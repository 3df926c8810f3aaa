import QtQuick
import Morvane

// The synthesis recipes, one card for each quality.
Scroll {
    Repeater {
        model: ["普通装备", "高级装备", "稀有装备"]

        Card {
            id: shelf

            required property int index
            required property string modelData

            title: modelData
            padding: Theme.gap

            Tiles { name: "HeCheng.recipes[" + shelf.index + "]"; action: "HeCheng.choice" }
        }
    }
    Hint { text: "合成稀有装备，须在背包或装备栏中持有同类+10高级装备，它不会被消耗。" }
}
