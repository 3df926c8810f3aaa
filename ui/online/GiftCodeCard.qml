import QtQuick
import QtQuick.Layouts
import Morvane

// Redeeming a gift code, in the settings.
Card {
    title: "礼包码"

    RowLayout {
        spacing: Theme.gap

        Field { name: "MyHttpRequest.inputField"; placeholder: "输入礼包码" }
        // Without a code a tap only asks for one.
        Button {
            text: "领取"
            icon: "图标/礼包"
            primary: true
            muted: Game.widget("MyHttpRequest.inputField").text === ""
            action: "MyHttpRequest.click"
        }
    }
    Label {
        Layout.fillWidth: true
        name: "MyHttpRequest.sayText"
        visible: text !== ""
        text: widget.text.replace(/(<br\/?>)+$/, "")
        color: Theme.gold
    }
}
