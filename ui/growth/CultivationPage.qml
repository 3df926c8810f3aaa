import QtQuick
import QtQuick.Layouts
import Morvane

// The home page: the hero in meditation, the way to the next realm level, and the entries.
ColumnLayout {
    spacing: 0

    Item {
        id: vista

        Layout.fillWidth: true
        Layout.fillHeight: true

        Sprite { anchors.fill: parent; path: "背景/修炼"; cover: true }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.night }
            }
        }
        // Dims the moon, which the realm's name runs into.
        Rectangle {
            width: parent.width
            height: 96
            gradient: Gradient {
                GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.75) }
                GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
            }
        }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: timer.top
            path: "玩家/打坐"
            size: Math.min(230, Math.round(vista.height * 0.72) - 24)
        }
        Label {
            y: Theme.gap
            width: parent.width
            name: "XiuLian.curLvText"
            size: Theme.huge
            color: Theme.gold
            outlined: true
            centered: true
            fit: true
        }
        Column {
            id: timer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: parent.width
            spacing: 4

            Label { width: parent.width; name: "XiuLian.ExpRangeText"; size: Theme.small; centered: true; fit: true }
            TickBar { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: cards.implicitHeight + Theme.gap
        color: Theme.night

        ColumnLayout {
            id: cards

            x: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            Card {
                padding: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    ColumnLayout {
                        spacing: 3

                        RowLayout {
                            spacing: 3

                            Sprite { path: "货币/星力"; size: 20 }
                            Hint { text: "星力" }
                            // What the last tick brought, for as long as the game floats it. It belongs here,
                            // and goes out of sight with this panel.
                            EachRow {
                                model: Game.widget("Game.floatingMessages").rows

                                Chip {
                                    required property var row

                                    objectName: "cultivationGain"
                                    visible: row.sprite !== ""
                                    text: row.title
                                    tone: Theme.azure
                                }
                            }
                        }
                        Bar { Layout.fillWidth: true; name: "XiuLian.progress"; text: Game.widget("XiuLian.ExpText").text }
                    }
                    Button { implicitWidth: 84; name: "XiuLian.tupoButton"; text: "突破"; size: Theme.large; primary: true; action: "XiuLian.LvUp" }
                }
            }
            Card { padding: Theme.gap; Entries {} }
        }
    }
}
