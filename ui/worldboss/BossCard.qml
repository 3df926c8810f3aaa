import QtQuick
import QtQuick.Layouts
import Morvane

// A world boss in its territory, above any children and its try, board and claim buttons.
Plate {
    id: card

    property int number
    property string boss
    property string about
    property alias status: status.name
    default property alias extras: extras.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 80

            Sprite { anchors.fill: parent; path: "背景/区域/深渊伯爵领地"; cover: true; opacity: 0.35 }
            Sprite {
                id: figure

                anchors.bottom: parent.bottom
                path: "怪物/" + card.boss
                size: Math.min(parent.height, Math.round(parent.width * 0.42))
            }
            ColumnLayout {
                anchors.left: figure.right
                anchors.right: parent.right
                anchors.margins: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Caption { text: card.boss; size: Theme.large; color: Theme.gold }
                Caption { text: card.about; size: Theme.small }
                Caption { id: status; size: Theme.small; color: Theme.dim; fit: true }
            }
        }
        ColumnLayout { id: extras; visible: children.length > 0 }
        RowLayout {
            spacing: 6

            Choice { text: "攻坚榜"; action: "WorldBoss.openGongJianBang"; argument: card.number }
            // At an hour or on a day when these two can only refuse, in words, they look switched off.
            Choice {
                text: "领取奖励"
                muted: Game.widget("WorldBoss.claimRefused[" + card.number + "]").visible
                action: "WorldBoss.getReward"
                argument: card.number
            }
            Choice {
                text: "挑战"
                primary: true
                muted: Game.widget("WorldBoss.tryRefused[" + card.number + "]").visible
                action: "WorldBossFight.fight"
                argument: card.number
            }
        }
    }

    component Caption: Label { Layout.fillWidth: true; outlined: true }
    component Choice: Button { Layout.fillWidth: true; Layout.preferredWidth: 90 }
}
