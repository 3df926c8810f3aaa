import QtQuick
import Morvane

// The window. Screens adapt from 360 × 640 to 450 × 800, and are enlarged beyond that.
Window {
    id: window

    readonly property Item front: Layers.front
    // What the player can touch: the modal layer in front, or else everything.
    readonly property Item reachable: Layers.front?.level >= Layers.screen ? Layers.front : stage

    title: "Morvane"
    color: Theme.ink
    minimumWidth: 360
    minimumHeight: 640

    // It opens at most 450 × 800 and at least 360 × 640: a smaller screen takes a smaller window of the same
    // portrait shape, so that nothing lies past its edge. Set once, the size is the player's to change after.
    Component.onCompleted: {
        height = Math.max(minimumHeight, Math.min(800, Screen.desktopAvailableHeight - 40))
        width = Math.max(minimumWidth, Math.min(Screen.desktopAvailableWidth, Math.round(height * 450 / 800)))
    }

    Item {
        id: stage

        anchors.centerIn: parent
        scale: Math.max(1, Math.min(window.width / 450, window.height / 800))
        width: Math.min(Math.round(window.width / scale), 600)
        height: Math.round(window.height / scale)
        focus: true

        Keys.onEscapePressed: Layers.front?.back()
        Keys.onBackPressed: Layers.front?.back()
        Keys.onReturnPressed: Layers.front?.accept()
        Keys.onEnterPressed: Layers.front?.accept()

        Connections {
            target: Layers
            function onFrontChanged() { stage.forceActiveFocus() }
        }

        Loader {
            anchors.fill: parent
            active: Game.widget("Game.gameScreen").visible
            source: "frame/GameScreen.qml"
        }

        Loader {
            anchors.fill: parent
            active: !Game.widget("Game.gameScreen").visible
            source: "start/StartScreen.qml"
        }
        ServiceScreens { anchors.fill: parent }

        Item {
            id: overlay

            anchors.fill: parent
            Component.onCompleted: Layers.overlay = overlay
        }

        FloatingMessages { anchors.fill: parent }
    }
}
