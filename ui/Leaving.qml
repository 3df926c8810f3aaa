import QtQuick
import Morvane

// The window of a copy of the game that cannot play, which only says why, and closes: another copy is running,
// or there is no data folder to play in. It has no game behind it, so it uses none of the controls.
Window {
    id: notice

    // Its first line is the news, and the rest says where.
    required property string message
    required property string advice
    readonly property int firstBreak: message.indexOf("\n")

    flags: Qt.Dialog
    color: Theme.sheet
    width: 360
    // As tall as its texts, which may name two long paths.
    height: Math.max(200, adviceText.y + adviceText.height + Theme.gap + Theme.touch + Theme.margin)
    minimumWidth: width
    minimumHeight: 200
    visible: true

    Rectangle {
        anchors.fill: parent
        focus: true
        color: "transparent"
        border.color: Theme.deepGold

        Keys.onReturnPressed: notice.close()
        Keys.onEnterPressed: notice.close()
        Keys.onEscapePressed: notice.close()

        Picture {
            id: emblem

            x: Theme.margin
            y: Theme.margin
            width: 56
            height: 56
            path: "图标/游戏"
        }
        Column {
            id: messageColumn

            objectName: "message"
            readonly property string text: notice.message

            anchors.left: emblem.right
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            // Beside the emblem's middle, and from its top down when it is taller.
            y: Math.max(emblem.y, emblem.y + (emblem.height - height) / 2)
            spacing: 4

            Line {
                text: notice.firstBreak < 0 ? notice.message : notice.message.slice(0, notice.firstBreak)
                color: Theme.gold
                font.pixelSize: Theme.large
            }
            Line {
                visible: notice.firstBreak >= 0
                text: notice.message.slice(notice.firstBreak + 1)
                color: Theme.dim
                font.pixelSize: Theme.small
            }
        }
        Text {
            id: adviceText

            x: Theme.margin
            y: Math.max(emblem.y + emblem.height, messageColumn.y + messageColumn.height) + Theme.gap
            width: parent.width - 2 * x
            objectName: "advice"
            text: notice.advice
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: 140
            height: Theme.touch
            radius: Theme.innerRadius
            color: ok.pressed ? Theme.deepGold : Theme.gold

            Text {
                anchors.centerIn: parent
                text: "确定"
                color: Theme.textOnGold
                font.family: Theme.font
                font.pixelSize: Theme.body
            }
            MouseArea {
                id: ok

                objectName: "ok"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: notice.close()
                Accessible.role: Accessible.Button
                Accessible.name: "确定"
            }
        }
    }

    component Line: Text {
        width: parent.width
        font.family: Theme.font
        wrapMode: Text.WrapAnywhere
    }
}
