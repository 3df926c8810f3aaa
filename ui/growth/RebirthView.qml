import QtQuick
import QtQuick.Layouts
import Morvane

// What a rebirth would leave of each stat, and what it gives.
ColumnLayout {
    id: view

    readonly property bool sideBySide: width >= 400

    spacing: 6

    Scroll {
        Card {
            padding: Theme.gap
            spacing: Math.max(2, Math.floor((view.height - 376) / 8))

            // The headings stand in the grid of the figures, so that each stands over its own column: side by
            // side where two 15-digit figures fit, else the figure after a rebirth under the present one.
            GridLayout {
                columns: view.sideBySide ? 4 : 2
                columnSpacing: 4
                rowSpacing: 0

                Item {
                    implicitWidth: 20
                    implicitHeight: 20

                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        rotation: 45
                        antialiasing: true
                        color: Theme.gold
                    }
                }
                Label { Layout.fillWidth: true; Layout.preferredWidth: 1; text: "当前属性"; color: Theme.gold; fit: true }
                Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/右"; size: 12 }
                Label { Layout.fillWidth: true; Layout.preferredWidth: 1; text: "转生之后"; color: Theme.gold; fit: true }
            }
            // The figures now hold the tower blessing, which a rebirth must wait out.
            Hint { name: "ZhuanSheng.blessingNote"; color: Theme.gold }
            EachRow {
                model: Game.widget("ZhuanSheng.carriedStats").rows

                GridLayout {
                    id: stat

                    required property var row

                    columns: view.sideBySide ? 4 : 2
                    columnSpacing: 4
                    rowSpacing: 0

                    Sprite { path: stat.row.sprite; size: 20 }
                    Hint { Layout.preferredWidth: 1; text: stat.row.title; color: Theme.text; fit: true }
                    Sprite { Layout.alignment: Qt.AlignHCenter; path: "图标/右"; size: 12 }
                    Hint { Layout.preferredWidth: 1; text: stat.row.detail; color: Theme.good; fit: true }
                }
            }
        }
        RebirthGains {}
    }
    Hint { name: "ZhuanSheng.requirement"; color: Theme.gold; centered: true }
    Hint { Layout.fillWidth: true; name: "ZhuanSheng.rebirthRefused"; color: Theme.bad; centered: true; fit: true }
    Button {
        Layout.fillWidth: true
        text: "转生"
        primary: true
        lock: "ZhuanSheng.lock"
        muted: Game.widget("ZhuanSheng.rebirthRefused").visible
        action: ["ZhuanSheng.refreshZhuanShengPanel", "ZhuanSheng.askRebirth"]
    }
}
