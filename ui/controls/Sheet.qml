import QtQuick
import Morvane

// A modal card in the middle of the screen, as tall as its one child asks to be. Give a child that may be
// taller than the screen a Scroll.
Layer {
    id: sheet

    default property Component content
    property string title
    // False for a sheet that only its own buttons can leave.
    property bool closable: true

    level: Layers.sheet
    opaque: false
    backAction: closable && name ? name + ".close" : ""

    Rectangle { anchors.fill: parent; color: Theme.veil }

    Loader {
        anchors.fill: parent
        active: sheet.built

        sourceComponent: Item {
            // Between the lane of the floating messages and the foot of the window.
            Rectangle {
                readonly property int room: parent.height - Layers.messageLane - Theme.margin

                anchors.horizontalCenter: parent.horizontalCenter
                y: Layers.messageLane + Math.round((room - height) / 2)
                width: Math.min(parent.width - 2 * Theme.margin, 420)
                height: Math.min(room, Math.ceil(body.implicitHeight) + body.anchors.topMargin + Theme.margin)
                radius: 14
                color: Theme.sheet
                border.color: Theme.deepGold

                Label {
                    x: Theme.touch
                    width: parent.width - 2 * x
                    height: Theme.touch
                    text: sheet.title
                    size: Theme.large
                    color: Theme.gold
                    centered: true
                    fit: true
                }
                IconButton {
                    anchors.right: parent.right
                    visible: sheet.closable
                    label: "关闭"
                    icon: "图标/关闭"
                    action: sheet.backAction
                    onTapped: sheet.backed()
                }
                Rectangle { x: Theme.margin; y: Theme.touch; width: parent.width - 2 * x; height: 1; color: Theme.line }
                Loader {
                    id: body

                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    anchors.topMargin: Theme.touch + Theme.margin
                    sourceComponent: sheet.content
                }
            }
        }
    }
}
