import QtQuick
import Morvane

// The mark of a feature that opens at a realm level: a lock and that level, over the feature's emblem. The
// game shows it, through the gate's widget `name`, while the gate is shut. The button below still takes a
// tap, and the gate then says what it waits for.
Rectangle {
    id: mark

    property string name
    readonly property WidgetView widget: Game.widget(name)
    readonly property string text: widget.text

    objectName: "lockMark"
    visible: name !== "" && widget.visible
    implicitWidth: caption.implicitWidth + 22
    implicitHeight: 16
    radius: 8
    color: Qt.alpha(Theme.ink, 0.92)
    border.color: Theme.faint

    Sprite { x: 4; anchors.verticalCenter: parent.verticalCenter; path: "图标/锁"; size: 11 }
    Label {
        id: caption

        x: 17
        height: parent.height
        text: mark.text
        size: Theme.tiny
        color: Theme.silver
    }
}
