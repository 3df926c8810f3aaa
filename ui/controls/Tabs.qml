import QtQuick
import QtQuick.Layouts
import Morvane

// A strip of tabs. Choosing one sets `current`. When the game decides which is current, bind `current` and
// give each tab's handler in `actions`; a handler is handed its tab's index.
Rectangle {
    id: tabs

    property var labels: []
    property var actions: []
    property int current: 0
    // The indices of tabs that look switched off, yet still take a tap, as a muted button does.
    property var muted: []

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.ink
    border.color: Theme.line

    Repeater {
        model: tabs.labels

        Tap {
            id: tab

            required property int index
            required property string modelData
            readonly property bool current: tabs.current === index
            readonly property bool muted: tabs.muted.includes(index)

            x: Math.round(index * tabs.width / tabs.labels.length)
            width: Math.floor(tabs.width / tabs.labels.length)
            height: tabs.height
            label: modelData
            action: tabs.actions[index] ?? ""
            argument: index
            onTapped: if (tabs.actions.length === 0) tabs.current = index

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                visible: tab.current
                radius: Theme.innerRadius
                color: Theme.raised
                border.color: Theme.deepGold
            }
            Label {
                anchors.fill: parent
                anchors.margins: 5
                text: tab.label
                color: tab.current ? Theme.gold : tab.muted ? Theme.faint : Theme.dim
                centered: true
                fit: true
            }
        }
    }
}
