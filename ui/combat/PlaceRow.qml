import QtQuick
import QtQuick.Layouts
import Morvane

// A chapter or an area: its landscape, its name and how far the player has come, or what would unlock it.
Plate {
    id: place

    required property var row
    property var action
    property string lockedText

    width: ListView.view.width
    lit: tap.pressed
    marked: row.marked

    Tap {
        id: tap

        anchors.fill: parent
        enabled: place.row.enabled
        action: place.action
        argument: place.row.argument
        label: place.row.title
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 10

        Item {
            Layout.fillHeight: true
            implicitWidth: Math.round((place.height - 12) * 1.5)

            Sprite { anchors.fill: parent; path: place.row.sprite; cover: true; opacity: place.row.enabled ? 1 : 0.3 }
            Sprite { anchors.centerIn: parent; visible: !place.row.enabled; path: "图标/锁"; size: 26 }
        }
        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: place.row.title
                size: place.height > 80 ? Theme.large : Theme.body
                color: place.row.enabled ? Theme.text : Theme.bad
                fit: true
            }
            Hint { text: place.row.enabled ? place.row.note : place.lockedText; fit: true }
            Bar {
                Layout.fillWidth: true
                implicitHeight: 6
                visible: place.row.enabled
                value: place.row.value
                tone: value < 1 ? Theme.gold : Theme.good
            }
        }
        Sprite { path: place.row.enabled ? "图标/右" : ""; size: 18 }
    }
}
