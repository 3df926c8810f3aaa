import QtQuick
import QtQuick.Layouts
import Morvane

// A "caption:number" after its icon, with the number picked out. With an `action` it can be tapped.
Rectangle {
    id: figure

    property string icon
    property string text
    property string action
    property int argument
    readonly property bool tappable: action !== ""

    Layout.fillWidth: true
    Layout.preferredWidth: 1 // Equal columns.
    implicitWidth: caption.x + caption.implicitWidth + (tappable ? arrow.width : 0) + 4
    implicitHeight: tappable ? Theme.touch : 32
    radius: Theme.innerRadius
    color: tap.pressed ? Theme.line : tappable ? Theme.raised : Qt.alpha(Theme.ink, 0.45)

    Sprite { x: 5; anchors.verticalCenter: parent.verticalCenter; path: figure.icon; size: 24 }
    Label {
        id: caption

        x: 33
        anchors.verticalCenter: parent.verticalCenter
        text: figure.text.replace(/:(.*)/, `:<font color="${Theme.gold}">$1</font>`)
        size: figure.tappable ? Theme.small : Theme.body
    }
    Sprite {
        id: arrow

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        visible: figure.tappable
        path: "图标/右"
        size: 14
    }
    Tap {
        id: tap

        anchors.fill: parent
        visible: figure.tappable
        action: figure.action
        argument: figure.argument
        label: figure.text
    }
}
