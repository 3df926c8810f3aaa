import QtQuick
import QtQuick.Layouts
import Morvane

// A cleared area. Once conquered it can be chosen; until then its boss stands in it and can be challenged.
Plate {
    id: area

    required property var row

    width: ListView.view.width
    height: 64
    lit: tap.pressed || row.marked
    marked: row.marked

    Tap {
        id: tap

        anchors.fill: parent
        enabled: area.row.enabled
        action: "ShenYou.choice"
        argument: area.row.argument
        label: area.row.title
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: Theme.gap

        Item {
            Layout.fillHeight: true
            implicitWidth: 72

            Sprite { anchors.fill: parent; path: area.row.sprite; cover: true; opacity: area.row.enabled ? 1 : 0.45 }
            Sprite { anchors.fill: parent; path: area.row.figure }
        }
        ColumnLayout {
            spacing: 0

            Label { Layout.fillWidth: true; text: area.row.title; fit: true }
            Hint {
                text: area.row.marked ? "已选择" : area.row.enabled ? "已征服，可扫荡" : area.row.detail
                color: area.row.marked ? Theme.gold : area.row.enabled ? Theme.good : Theme.bad
                fit: true
            }
            Hint { visible: text !== ""; text: area.row.note; size: Theme.tiny; fit: true }
        }
        Sprite { Layout.rightMargin: Theme.gap; visible: area.row.marked; path: "图标/勾"; size: 22 }
        Button {
            visible: !area.row.enabled
            text: "挑战"
            danger: true
            muted: Game.widget("ShenYou.fightRefused").visible
            action: "ShenYouFight.fight"
            argument: area.row.argument
        }
    }
}
