import QtQuick
import Morvane

// A button. With the `name` of one of the game's buttons or nodes it is shown and enabled as that one is.
Tap {
    id: button

    property string name
    property string text: widget.text
    property string icon
    property bool primary: false
    property bool danger: false
    // Looks switched off, yet still takes a tap: for an action whose refusal the game gives in words.
    property bool muted: false
    // The game's lock on the action, if there is one: while it is shown the button looks switched off and
    // wears it, with what opens the gate, and a tap still brings the refusal.
    property string lock
    readonly property bool locked: lock !== "" && Game.widget(lock).visible
    property int size: Theme.body
    readonly property WidgetView widget: Game.widget(name)

    visible: widget.visible
    enabled: widget.enabled
    label: text
    implicitWidth: Math.max(64, Math.ceil(caption.implicitWidth) + (icon ? 52 : 24) + (locked ? mark.width + 6 : 0))
    implicitHeight: Theme.touch

    Rectangle {
        id: face

        readonly property bool off: !button.enabled || button.muted || button.locked
        readonly property bool golden: button.primary && !off
        readonly property color tone: off ? Theme.disabledButton : golden ? Theme.gold
                                      : button.danger ? Theme.dangerButton : Theme.button

        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: Theme.innerRadius
        border.color: face.off ? Theme.raised : Qt.lighter(tone, golden ? 1.2 : 1.5)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(face.tone, button.pressed ? 1.4 : 1) }
            GradientStop { position: 1; color: Qt.darker(face.tone, 1.3) }
        }
    }

    Label {
        id: caption

        x: button.icon ? 32 : 4
        width: button.width - x - 4 - (button.locked ? mark.width + 6 : 0)
        height: button.height
        text: button.text
        size: button.size
        centered: true
        fit: true
        color: face.off ? Theme.faint : face.golden ? Theme.textOnGold : Theme.text
    }
    Sprite {
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round((button.width - caption.contentWidth - 28) / 2)
        opacity: face.off ? 0.4 : 1
        path: button.icon
        size: 24
    }
    LockMark {
        id: mark

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: button.lock
    }
}
