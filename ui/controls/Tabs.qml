import QtQuick
import QtQuick.Layouts
import Morvane

// A strip of tabs. Choosing one sets `current`; when the game decides which is current, bind `current` and
// give each tab's handler in `actions`, and its number in `numbers` where that is not the tab's index.
Rectangle {
    id: tabs

    property var labels: []
    property var actions: []
    property var numbers: []
    property int current: 0
    // False when `current` is bound to the game's state.
    property bool selfSelecting: true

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

            x: Math.round(index * tabs.width / tabs.labels.length)
            width: Math.floor(tabs.width / tabs.labels.length)
            height: tabs.height
            label: modelData
            action: tabs.actions[index] ?? ""
            argument: tabs.numbers[index] ?? index
            onTapped: if (tabs.selfSelecting) tabs.current = index

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                visible: tab.current
                radius: 8
                color: Theme.raised
                border.color: Theme.deepGold
            }
            Label {
                anchors.fill: parent
                anchors.margins: 5
                text: tab.label
                color: tab.current ? Theme.gold : Theme.dim
                centered: true
                fit: true
            }
        }
    }
}
