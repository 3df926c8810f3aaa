import QtQuick
import QtQuick.Layouts
import Morvane

// The ten spells, an element to a line: its passive spell, then its active one.
ColumnLayout {
    spacing: Theme.gap

    // All ten spells fit the page, so the filter stays on "all" whichever element is tapped, and the elements
    // look switched off.
    Tabs {
        labels: ["全系", "时间", "空间", "光明", "黑暗", "雷"]
        actions: ["", "ShuFa.shiJianXiShaiXuan"]
        muted: [1, 2, 3, 4, 5]
        current: Game.widget("ShuFa.quanXiBt").enabled ? -1 : 0
    }

    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        EachRow {
            model: Game.widget("ShuFa.spells").rows

            Tap {
                id: spell

                required property var row

                Layout.fillWidth: true
                Layout.fillHeight: true
                label: row.title
                action: "ShuFa.seeMore"
                argument: row.argument

                Plate {
                    anchors.fill: parent
                    lit: spell.pressed
                    border.color: spell.row.marked ? Theme.deepGold : Theme.line
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.leftMargin: 4
                    spacing: 4

                    Sprite { opacity: spell.row.marked ? 1 : 0.55; path: spell.row.sprite; size: Math.round(spell.width * 0.3) }
                    ColumnLayout {
                        spacing: 4

                        Label { Layout.fillWidth: true; text: spell.row.title; fit: true }
                        RowLayout {
                            Hint { text: spell.row.detail }
                            Label { text: spell.row.note; size: Theme.small; color: spell.row.marked ? Theme.gold : Theme.dim }
                        }
                        Bar { Layout.fillWidth: true; implicitWidth: 40; implicitHeight: 6; value: spell.row.value }
                    }
                }
            }
        }
    }

    Hint { text: "主动术法的等级不能超过同系被动术法"; centered: true }
}
