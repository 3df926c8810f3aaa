import QtQuick
import QtQuick.Layouts
import Morvane

// The rank, and a star for each rung of the ladder over the path level that earns it.
Card {
    padding: Theme.gap
    spacing: 4

    RowLayout {
        Heading { name: "XiuLian.dangQianZhiJie" }
        Label { text: "职阶取决于等级最高的体系"; size: Theme.tiny; color: Theme.dim }
    }
    RowLayout {
        spacing: 0

        EachRow {
            model: Game.widget("WenDao.badges").rows

            Item {
                id: badge

                required property var row

                Layout.fillWidth: true
                implicitHeight: 44
                Accessible.name: row.title

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; opacity: badge.row.marked ? 1 : 0.18; path: "图标/星"; size: 28 }
                Label {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: badge.row.note
                    size: Theme.tiny
                    color: badge.row.marked ? Theme.gold : Theme.dim
                    centered: true
                }
            }
        }
    }
}
