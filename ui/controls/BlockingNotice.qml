import QtQuick
import QtQuick.Layouts
import Morvane

// Says why the game has stopped. The only way out is to quit.
Sheet {
    id: notice

    property string icon
    property string text
    property string hint

    level: Layers.blocking
    closable: false

    ColumnLayout {
        spacing: Theme.margin

        Sprite { Layout.alignment: Qt.AlignHCenter; path: notice.icon; size: 72 }
        Label { Layout.fillWidth: true; text: notice.text; centered: true }
        Hint { text: notice.hint; centered: true }
        Button { Layout.fillWidth: true; text: "退出游戏"; primary: true; action: "Game.quit" }
    }
}
