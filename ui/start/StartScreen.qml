import QtQuick
import QtQuick.Layouts
import Morvane

// The start scene: the title, the sign-in sheet over it, and the loading bar.
Item {
    Sprite { anchors.fill: parent; path: "背景/标题"; cover: true }

    Column {
        y: Math.round(parent.height * 0.08)
        width: parent.width

        Label {
            width: parent.width
            text: "Morvane"
            size: 56
            color: Theme.gold
            style: Text.Raised
            centered: true
        }
        Label { width: parent.width; text: "引星入体 · 问道长生"; font.letterSpacing: 3; centered: true }
    }

    ColumnLayout {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        x: 48
        width: parent.width - 2 * x
        visible: Game.widget("StartMenu.loadScreen").visible

        RowLayout {
            Label { Layout.fillWidth: true; text: "正在进入星界…" }
            Label { name: "StartMenu.text"; color: Theme.gold }
        }
        Bar { Layout.fillWidth: true; name: "StartMenu.slider" }
    }

    // Enter is for the guest, until a name has been typed.
    Layer {
        id: signIn

        readonly property bool named: Game.widget("SignIn.name").text !== ""

        name: "SignIn.sheet"
        level: Layers.sheet
        opaque: false
        backAction: "SignIn.cancel"
        acceptAction: named ? "SignIn.signIn" : "SignIn.asGuest"
        Component.onDestruction: Layers.place(signIn, false)

        Loader {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 420)
            active: signIn.built
            source: "SignInSheet.qml"
        }
    }
}
