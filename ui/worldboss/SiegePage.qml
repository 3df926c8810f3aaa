import QtQuick
import QtQuick.Layouts
import Morvane

// The event's dates and hours, above its two bosses.
Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            padding: Theme.gap
            spacing: 2

            Line { name: "WorldBoss.datesText"; color: Theme.gold }
            Line { text: "每日00:00-20:00挑战，20:00-23:59领奖"; color: Theme.dim }
        }
        BossCard {
            number: 1
            boss: "深渊伯爵(分身)"
            about: "独自挑战，每日一次<br>讨伐进度越高，奖励越丰厚"
            status: "WorldBoss.cloneStatusText"
        }
        BossCard {
            number: 2
            boss: "深渊伯爵"
            about: "全服共同讨伐，每日一次<br>击杀后可获得称号"
            status: "WorldBoss.sharedStatusText"

            Bar {
                Layout.fillWidth: true
                name: "WorldBossFight.sharedHealthBar"
                text: Game.widget("WorldBossFight.sharedHealthText").text
                tone: Theme.bad
            }
        }
    }

    component Line: Label { Layout.fillWidth: true; size: Theme.small; centered: true; fit: true }
}
