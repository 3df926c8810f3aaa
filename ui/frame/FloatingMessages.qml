import QtQuick
import Morvane

// The game's floating messages, above everything. They take no taps. They keep to a lane along the top of
// the window that sheets leave free, so that a message never hides the sheet that it answers; a full screen
// that has its title up there moves the lane down to where a message hides nothing that is needed. A newer
// one lies squarely over the older ones, which live out their own time unseen, so that quick taps make no pile.
Item {
    id: messages

    // Between a message and the edges of its lane.
    readonly property int inset: 2

    EachRow {
        model: Game.widget("Game.floatingMessages").rows

        Rectangle {
            id: message

            required property var row
            readonly property string text: row.title

            objectName: "floatingMessage"
            // Income is shown by the panel that earns it.
            visible: row.sprite === ""
            x: Math.round((messages.width - width) / 2)
            y: Layers.messageTop + messages.inset
            width: Math.min(messages.width - 2 * Theme.margin, 420)
            height: Math.max(Layers.messageLane - 2 * messages.inset, Math.ceil(caption.implicitHeight) + 10)
            radius: 14
            color: Theme.ink
            border.color: Theme.deepGold

            // The text at its usual size, unwrapped. A message that would not fit the lane so is set smaller, and
            // wraps only where it is longer still, when it may reach below the lane.
            Label { id: probe; visible: false; text: message.row.title; wrapMode: Text.NoWrap }
            Label {
                id: caption

                x: 14
                width: parent.width - 2 * x
                anchors.verticalCenter: parent.verticalCenter
                text: message.row.title
                size: probe.implicitWidth <= width && probe.implicitHeight + 14 <= Layers.messageLane ? Theme.body
                                                                                                 : Theme.small
                centered: true
            }
        }
    }
}
