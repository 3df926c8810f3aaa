import QtQuick
import QtQuick.Layouts
import Morvane

// The ways out into the world: the side ventures, and the chapters.
ColumnLayout {
    spacing: Theme.gap

    Card {
        padding: Theme.gap

        RowLayout {
            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: 130
                leftPadding: 4
                name: "World.piLaoText"
                color: Theme.dim
                fit: true
            }

            Entry { label: "神游"; action: "World.checkLv11" }

            Entry { label: "副本"; action: "TeShuFight.openFuBen" }
        }
    }
    Strip { name: "World.topGo0"; text: "章节"; completeText: "全部章节已开放" }
    Rows {
        id: chapters

        name: "World.mapGo"
        visible: Game.widget("World.zhangJieGo").visible
        delegate: PlaceRow {
            // All five fit without scrolling.
            height: Math.max(64, Math.floor((chapters.height - 4 * chapters.spacing) / 5))
            action: "World.openChapter"
            lockedText: "通关上一章后开放"
        }
    }
}
