import QtQuick
import QtQuick.Layouts
import Morvane

// The three mind methods, and the experience that they add.
Scroll {
    id: page

    Card {
        Sprite { Layout.alignment: Qt.AlignHCenter; path: "玩家/打坐"; size: Math.min(220, page.height - 364) }
        Label { Layout.fillWidth: true; name: "XinFa.zongJiXinLiHuoQuText"; size: Theme.huge; color: Theme.gold; centered: true; fit: true }
        Hint { text: "在背包中研读心法书即可提升层数，转生后依然保留"; centered: true; fit: true }
    }

    EachRow {
        model: Game.widget("XinFa.methods").rows

        Card {
            id: method

            required property var row

            RowLayout {
                spacing: Theme.margin

                ItemCell { sprite: method.row.sprite; size: 52 }
                ColumnLayout {
                    spacing: 2

                    Label { text: method.row.title; size: Theme.large }
                    Hint { text: method.row.detail; color: Theme.good; fit: true }
                }
                Chip { text: method.row.note + "层" }
            }
        }
    }
}
