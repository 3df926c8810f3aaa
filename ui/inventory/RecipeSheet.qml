import QtQuick
import QtQuick.Layouts
import Morvane

// A recipe of the forge or the furnace: the product, its cost, and as children the buttons that make it.
ColumnLayout {
    id: recipe

    // The names of the game's widgets.
    property string picture
    property string description
    property string costs
    property string quality
    // A line above the buttons, and its colour.
    property string remark
    property color remarkTone: Theme.dim
    default property alias buttons: buttons.data

    spacing: Theme.gap

    Scroll {
        Card {
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gap

                ItemCell {
                    Layout.alignment: Qt.AlignTop
                    sprite: Game.widget(recipe.picture).sprite
                    quality: recipe.quality
                    size: 64
                }
                Label { Layout.fillWidth: true; name: recipe.description; size: Theme.small; lineHeight: 1.1 }
            }
        }
    }
    CostRows { name: recipe.costs }
    Hint { visible: text !== ""; text: recipe.remark; color: recipe.remarkTone; centered: true }
    RowLayout { id: buttons }
}
