import QtQuick
import Morvane

// A pet's picture, the game's image `name`, on a moonlit disc.
Rectangle {
    id: portrait

    property string name

    implicitWidth: 104
    implicitHeight: 104
    radius: width / 2
    border.color: Theme.deepGold
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.line }
        GradientStop { position: 1; color: Theme.ink }
    }

    Sprite { anchors.fill: parent; anchors.margins: 6; name: portrait.name }
}
