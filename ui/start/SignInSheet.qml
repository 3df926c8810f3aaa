import QtQuick
import QtQuick.Layouts
import Morvane

// Signs the player in, as a guest or by name and password.
Card {
    id: sheet

    readonly property bool busy: Game.widget("SignIn.busy").visible
    readonly property string message: Game.widget("SignIn.message").text
    readonly property string waiting: Game.widget("SignIn.waiting").text

    color: Qt.alpha(Theme.night, 0.92)
    border.color: Theme.deepGold
    radius: 14
    spacing: 6

    Button {
        Layout.fillWidth: true
        implicitHeight: 52
        enabled: !sheet.busy
        text: "游客登录"
        size: Theme.large
        primary: true
        action: "SignIn.asGuest"
    }
    Hint {
        text: sheet.busy ? sheet.waiting || "正在登录…" : sheet.message || "或使用账号，换设备也能取回云存档"
        color: sheet.message ? Theme.bad : Theme.dim
        centered: true
    }
    Field { name: "SignIn.name"; placeholder: "账号" }
    Field { name: "SignIn.password"; placeholder: "密码"; secret: true }
    RowLayout {
        enabled: !sheet.busy
        spacing: Theme.gap

        Button { Layout.fillWidth: true; text: "注册"; action: "SignIn.signUp" }
        Button { Layout.fillWidth: true; text: "登录"; action: "SignIn.signIn" }
    }
    RowLayout {
        Tap {
            id: minor

            Layout.fillWidth: true
            implicitHeight: Theme.touch
            enabled: !sheet.busy
            label: "我未满18周岁"
            action: "SignIn.toggleMinor"

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 5
                color: Theme.ink
                border.color: Theme.dim

                Sprite { anchors.centerIn: parent; name: "SignIn.minor"; path: "图标/勾"; size: 18 }
            }
            Label { x: 30; height: parent.height; text: minor.label }
        }
        Button { text: "取消"; action: "SignIn.cancel" }
    }
}
