import QtQuick
import Morvane

// A bare icon that can be tapped.
Tap {
    id: button

    property string icon

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Sprite {
        anchors.centerIn: parent
        opacity: !button.enabled ? 0.25 : button.pressed ? 0.6 : 1
        path: button.icon
        size: 22
    }
}
