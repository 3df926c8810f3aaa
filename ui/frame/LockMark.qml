import QtQuick
import Morvane

// The mark of a control behind a gate: a lock and what opens it (a realm level, a rank, a rebirth), over a
// feature's emblem or on a button. The game shows it, through the gate's widget `name`, while the gate is
// shut. The control below still takes a tap, and the gate then says what it waits for.
Rectangle {
    id: mark

    property string name
    readonly property WidgetView widget: Game.widget(name)
    // A row of a list has no widget of its own: it hands over the caption, and the mark shows while there is one.
    property string caption: widget.text
    readonly property string text: caption

    objectName: "lockMark"
    visible: name !== "" ? widget.visible : caption !== ""
    implicitWidth: words.implicitWidth + 22
    implicitHeight: 16
    radius: 8
    color: Qt.alpha(Theme.ink, 0.92)
    border.color: Theme.faint

    Sprite { x: 4; anchors.verticalCenter: parent.verticalCenter; path: "图标/锁"; size: 11 }
    Label {
        id: words

        x: 17
        height: parent.height
        text: mark.text
        size: Theme.tiny
        color: Theme.silver
    }
}
