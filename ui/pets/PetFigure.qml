import QtQuick
import QtQuick.Layouts
import Morvane

// A row as one line about a pet: the icon if it has one, the caption, and the value.
RowLayout {
    id: line

    required property var row

    Sprite { visible: path !== ""; path: line.row.sprite; size: 24 }
    Label { text: line.row.title; color: Theme.dim }
    Label { Layout.fillWidth: true; text: line.row.note; horizontalAlignment: Text.AlignRight; fit: true }
}
