import QtQuick
import QtQuick.Layouts
import Morvane

// The way into a dungeon. One that is barred can still be tapped, and says why.
Tap {
    id: dungeon

    required property var row
    readonly property bool locked: row.style === "locked"
    // A barred dungeon is dimmed, with the reason in its line.
    readonly property bool muted: !row.enabled

    width: ListView.view.width
    label: row.title
    action: "TeShuFight.fight"
    argument: row.argument

    Vista {
        anchors.fill: parent
        path: dungeon.row.sprite
        frame: dungeon.row.enabled ? Theme.deepGold : Theme.line
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: !dungeon.row.enabled || dungeon.pressed ? Qt.alpha(Theme.ink, 0.5)
               : dungeon.row.marked ? Qt.alpha(Theme.blood, 0.157) : "transparent"
    }
    Badge {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gap
        visible: !dungeon.locked
        text: dungeon.row.note
        tone: dungeon.row.enabled ? Theme.gold : Theme.dim
    }
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.bottomMargin: Theme.gap

        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: dungeon.row.title
                size: Theme.large
                color: dungeon.row.enabled ? Theme.gold : Theme.dim
                fit: true
            }
            Hint { text: dungeon.row.detail; color: dungeon.row.enabled ? Theme.text : Theme.dim; fit: true }
        }
        Sprite { visible: !dungeon.locked && dungeon.row.enabled; path: "图标/右"; size: 24 }
        LockMark { caption: dungeon.locked ? dungeon.row.note : "" }
    }
}
