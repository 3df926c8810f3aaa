import QtQuick
import QtQuick.Layouts
import Morvane

// The usual look of a row: its sprite, its title over its detail, its note, then any children.
Plate {
    id: listRow

    required property var row
    default property alias trailing: line.data

    Layout.fillWidth: true
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.touch, line.implicitHeight + 2 * Theme.gap)
    marked: row.marked

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.leftMargin: listRow.row.sprite ? Theme.gap : Theme.margin
        spacing: Theme.gap
        opacity: listRow.row.enabled ? 1 : 0.5

        ItemCell { visible: sprite !== ""; sprite: listRow.row.sprite; quality: listRow.row.style; size: 44 }
        ColumnLayout {
            spacing: 2

            Label { Layout.fillWidth: true; text: listRow.row.title }
            Hint { visible: text !== ""; text: listRow.row.detail }
        }
        Label { visible: text !== ""; text: listRow.row.note; size: Theme.small; color: Theme.gold }
    }
}
