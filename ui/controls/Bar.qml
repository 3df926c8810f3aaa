import QtQuick
import Morvane

// A bar: the game's bar `name`, or a `value` from 0 to 1, with an optional `text` across it.
Rectangle {
    id: bar

    property string name
    property real value: widget.value
    property color tone: Theme.gold
    property string text
    readonly property WidgetView widget: Game.widget(name)

    implicitWidth: 100
    implicitHeight: text ? 18 : 8
    radius: 4
    color: Theme.ink
    border.color: Theme.line

    // Whole pixels, so that a creeping bar is repainted only when it has visibly moved.
    Rectangle {
        x: 1
        y: 1
        width: Math.round((bar.width - 2) * Math.max(0, Math.min(1, bar.value)))
        height: bar.height - 2
        radius: 3
        color: bar.text ? Qt.darker(bar.tone, 1.7) : bar.tone
    }
    Loader {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        active: bar.text !== ""
        sourceComponent: Label { text: bar.text; size: Theme.small; centered: true; fit: true }
    }
}
