import QtQuick
import QtQuick.Layouts
import Morvane

// The head of a list of places. It lights up with the node `name`, once all of them are open.
Rectangle {
    id: strip

    property string name
    property string text
    property string completeText
    readonly property bool complete: Game.widget(name).visible
    readonly property color tone: complete ? Theme.jade : Theme.gold

    Layout.fillWidth: true
    implicitHeight: 26
    radius: 6
    color: Qt.alpha(tone, 0.13)

    Heading { anchors.fill: parent; anchors.leftMargin: Theme.gap; text: strip.text; color: strip.tone }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        height: parent.height
        visible: strip.complete
        text: strip.completeText
        size: Theme.small
        color: strip.tone
    }
}
