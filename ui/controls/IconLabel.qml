import QtQuick
import QtQuick.Layouts
import Morvane

// The game's label `name` on one line, after an `icon`.
RowLayout {
    property alias name: label.name
    property alias size: label.size
    property alias icon: picture.path
    property alias iconSize: picture.size

    Sprite { id: picture; size: 24 }
    Label { id: label; Layout.fillWidth: true; fit: true }
}
