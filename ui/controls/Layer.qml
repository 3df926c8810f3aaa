import QtQuick
import Morvane

// What pages, full screens and sheets share: a layer is open while the game's node `name` is shown, takes its
// place among the others by its level, and is not drawn while an opaque one covers it.
Item {
    id: layer

    property string name
    property bool open: name !== "" && Game.widget(name).visible
    property int level: Layers.screen
    property bool opaque: true
    // What Esc and the way out do, and what Enter does. Empty for nothing.
    property var backAction: ""
    property var acceptAction: ""
    // Contents are loaded when the layer is first opened.
    property bool everOpened: false

    signal backed
    signal accepted

    function back() {
        backed()
        Game.tap(backAction)
    }

    function accept() {
        accepted()
        Game.tap(acceptAction)
    }

    function takePlace() {
        Layers.place(layer, open)
        everOpened = everOpened || open
    }

    parent: level >= Layers.screen ? Layers.overlay : Layers.pageArea
    width: parent?.width ?? 0
    height: parent?.height ?? 0
    z: Layers.stack.indexOf(layer)
    visible: z >= 0 && !Layers.covers(layer)
    onOpenChanged: takePlace()
    Component.onCompleted: takePlace()

    // Nothing behind a layer can be touched through it.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
