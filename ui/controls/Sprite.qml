import QtQuick
import Morvane

// A picture: the image `name` of the game, or the sprite at the resource `path`.
Picture {
    property string name
    property int size: 32
    readonly property WidgetView widget: Game.widget(name)

    path: widget.sprite
    visible: widget.visible
    implicitWidth: size
    implicitHeight: size
}
