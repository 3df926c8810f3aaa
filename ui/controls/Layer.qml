import QtQuick
import Morvane

// What pages, full screens and sheets share: a layer is open while the game's node `name` is shown, takes its
// place among the others by its level, and is not drawn while an opaque one covers it.
Item {
    id: layer

    property string name
    property bool open: name !== "" && Game.widget(name).visible
    property int level: Layers.screen
    // Among the open layers of its level; see Layers.
    property int precedence: 0
    property bool opaque: true
    // How far down this layer floating messages lie while it is in front. A full screen whose top holds its
    // own title sets a place lower down that a message may cover for a moment; the rest keep the top lane.
    property int messageTop: 0
    // What Esc and the way out do, and what Enter does. Empty for nothing.
    property var backAction: ""
    property var acceptAction: ""
    // Whether its contents exist: from when it is seen until it has long been closed.
    property bool built: false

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

    parent: level >= Layers.screen ? Layers.overlay : Layers.pageArea
    width: parent?.width ?? 0
    height: parent?.height ?? 0
    z: Layers.stack.indexOf(layer)
    visible: z >= 0 && !Layers.covers(layer)
    onOpenChanged: {
        Layers.place(layer, open)
        if (!open && built)
            Layers.retire(layer)
    }
    Component.onCompleted: Layers.place(layer, open)

    // One tap may open a page and cover it with another, so what is seen is known only at the end.
    Connections {
        target: layer.visible && !layer.built ? Game : null
        function onSynced() { layer.built = true }
    }

    // Nothing behind a layer can be touched through it.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
