import QtQuick
import QtQuick.Layouts
import Morvane

// The rebirth pool: what a rebirth would leave of each stat, and meditation.
ColumnLayout {
    spacing: Theme.gap

    Tabs { id: tabs; labels: ["转生", "冥想"] }

    Scroll {
        visible: tabs.current === 0

        Card {
            padding: Theme.gap

            RowLayout {
                Heading { Layout.preferredWidth: 1; text: "当前属性" }
                Heading { Layout.preferredWidth: 1; text: "转生之后" }
            }
            Repeater {
                model: Game.widget("ZhuanSheng.carriedStats").rows

                RowLayout {
                    id: stat

                    required property var row

                    spacing: 4

                    Sprite { path: stat.row.sprite; size: 20 }
                    Hint { Layout.preferredWidth: 1; text: stat.row.title; color: Theme.text; fit: true }
                    Sprite { path: "图标/右"; size: 12 }
                    Hint { Layout.preferredWidth: 1; text: stat.row.detail; color: Theme.good; fit: true }
                }
            }
        }
        RebirthGains {}
    }
    Hint { visible: tabs.current === 0; name: "ZhuanSheng.requirement"; color: Theme.gold; centered: true }
    Button {
        Layout.fillWidth: true
        visible: tabs.current === 0
        text: "转生"
        primary: true
        action: ["ZhuanSheng.refreshZhuanShengPanel", "ZhuanSheng.zhuanShengGo.open"]
    }

    MeditationView { visible: tabs.current === 1 }
}
