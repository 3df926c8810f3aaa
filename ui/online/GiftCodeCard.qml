import QtQuick
import QtQuick.Layouts
import Morvane

// Redeeming a gift code, in the settings.
Card {
    title: "礼包码"

    RowLayout {
        spacing: Theme.gap

        Field { name: "MyHttpRequest.inputField"; placeholder: "输入礼包码" }
        // Without a code, or without room for what it brings, a tap only refuses.
        Button {
            text: "领取"
            icon: "图标/礼包"
            primary: true
            muted: Game.widget("MyHttpRequest.inputField").text === ""
                   || Game.widget("MyHttpRequest.roomRefused").visible
            action: "MyHttpRequest.click"
        }
    }
    Hint { Layout.fillWidth: true; name: "MyHttpRequest.roomRefused"; color: Theme.bad; fit: true }
    Label {
        Layout.fillWidth: true
        name: "MyHttpRequest.sayText"
        visible: text !== ""
        text: widget.text.replace(/(<br\/?>)+$/, "")
        color: Theme.gold
    }
}
