import QtQuick
import Morvane

// The seven panels. The game switches off the button of the open one, which shows here as the lit one. A
// panel behind a level gate is dimmed and marked with its level until the gate opens.
Rectangle {
    component Destination: Tap {
        id: destination

        property string name
        // The mark of the level gate before the panel, if there is one.
        property string lock
        readonly property bool locked: lock !== "" && Game.widget(lock).visible

        width: parent.width / 7
        height: parent.height
        enabled: Game.widget(name).enabled

        Rectangle {
            anchors.fill: parent
            visible: !destination.enabled || destination.pressed
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.gold, 0.24) }
                GradientStop { position: 1; color: "transparent" }
            }

            Rectangle { width: parent.width; height: 2; color: Theme.gold }
        }
        Sprite {
            id: emblem

            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            path: "图标/" + destination.label
            size: 30
            opacity: destination.locked ? 0.35 : destination.enabled ? 0.8 : 1
        }
        LockMark { anchors.horizontalCenter: parent.horizontalCenter; y: emblem.y + 14; name: destination.lock }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 37
            text: destination.label
            size: Theme.small
            color: destination.locked ? Theme.faint : destination.enabled ? Theme.dim : Theme.gold
        }
    }

    implicitHeight: 58
    color: Theme.ink

    Rectangle { width: parent.width; height: 1; color: Theme.line }

    Row {
        anchors.fill: parent

        Destination { label: "修炼"; name: "Main.xiuLianBt"; action: "Main.xiuLian" }

        Destination { label: "属性"; name: "Main.shuXingBt"; action: ["Main.shuXing", "ShuXing.refreshShuXing"] }

        Destination { label: "背包"; name: "Main.beiBaoBt"; action: ["Main.beiBao", "BeiBao.openBeiBao"] }

        Destination { label: "世界"; name: "Main.shiJieBt"; action: ["Main.shiJie", "World.refreshWorld"] }

        Destination { label: "天赋"; name: "Main.wenDaoBt"; lock: "LvLimitController.tianFuLock"
                      action: ["LvLimitController.tianFuLimit", "WenDao.refreshWenDao"] }

        Destination { label: "术法"; name: "Main.shuFaBt"; lock: "LvLimitController.shuFaLock"
                      action: ["LvLimitController.shuFaLimit", "ShuFa.openShuFa"] }

        Destination { label: "魔塔"; name: "Main.tongTianBt"; lock: "LvLimitController.moTaLock"; action: "LvLimitController.moTaLimit" }
    }
}
