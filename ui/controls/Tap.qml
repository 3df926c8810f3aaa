import QtQuick
import Morvane

// The touch area of every control. A tap runs `action` (a handler's name, or a list of names) with
// `argument`; a control that only changes the view handles `tapped` instead.
MouseArea {
    property var action: ""
    property int argument: 0
    // What the control is called, for screen readers and play tests.
    property string label

    signal tapped

    function trigger() {
        if (!enabled)
            return
        const handlers = action, number = argument
        tapped()
        Game.tap(handlers, number)
    }

    objectName: "tap"
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: trigger()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: trigger()
}
