import QtQuick
import Morvane

// A picture: the image `name` of the game, or the sprite at the resource `path`.
Item {
    id: sprite

    property string name
    property string path: widget.sprite
    property int size: 32
    // Fill the whole item and cut off what is over, as a backdrop does.
    property bool cover: false
    readonly property WidgetView widget: Game.widget(name)

    visible: widget.visible
    implicitWidth: size
    implicitHeight: size

    Image {
        // Drawn only once its size is known and it is on show, and then at exactly that size.
        readonly property bool wanted: sprite.path !== "" && width > 0 && height > 0 && visible

        anchors.fill: parent
        fillMode: sprite.cover ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        sourceSize: Qt.size(Math.round(width * Theme.zoom), Math.round(height * Theme.zoom))
        source: wanted ? "image://sprite/" + sprite.path : ""
    }
}
