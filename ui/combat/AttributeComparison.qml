import QtQuick
import QtQuick.Layouts
import Morvane

// Both sides' figures, next to each other.
GridLayout {
    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: 4

    component Figure: Rectangle {
        property alias name: label.name

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 32
        radius: 6
        color: Theme.card

        Label { id: label; anchors.fill: parent; anchors.margins: 5; size: Theme.small; fit: true }
    }
    component Side: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.bottomMargin: 4
        centered: true
        fit: true
    }

    Side { name: "FightScreen.playerNameText"; color: Theme.good }
    Side { name: "FightScreen.monsterNameText"; color: Theme.bad }
    Figure { name: "FightScreen.seePlayerHPText" }
    Figure { name: "FightScreen.seeMonsterHPText" }
    Figure { name: "FightScreen.seePlayerAttackText" }
    Figure { name: "FightScreen.seeMonsterAttackText" }
    Figure { name: "FightScreen.seePlayerrDefText" }
    Figure { name: "FightScreen.seeMonsterDefText" }
    Figure { name: "FightScreen.seePlayerBaoJiJiShuText" }
    Figure { name: "FightScreen.seeMonsterBaoJiJiShuText" }
    Figure { name: "FightScreen.seePlayerSuDuJiShuText" }
    Figure { name: "FightScreen.seeMonsterSuDuJiShuText" }
    Figure { name: "FightScreen.seePlayerShanBiJiShuText" }
    Figure { name: "FightScreen.seeMonsterShanBiJiShuText" }
}
