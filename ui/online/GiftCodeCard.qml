import QtQuick
import QtQuick.Layouts
import Morvane

// Redeeming a gift code, in the settings.
Card {
    title: "礼包码"

    RowLayout {
        spacing: Theme.gap

        Field { name: "MyHttpRequest.inputField"; placeholder: "输入礼包码" }
        // Without room for what a code brings, a tap only refuses. An empty code goes out like any other:
        // only the service knows which codes it takes.
        Button {
            text: "领取"
            icon: "图标/礼包"
            primary: true
            muted: Game.widget("MyHttpRequest.roomRefused").visible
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
