import QtQuick
import Morvane

// The two fighters before the backdrop, under the fight's title and progress.
Item {
    id: stage

    readonly property int figure: Math.round(height * 0.6)

    Sprite { anchors.fill: parent; name: "FightScreen.areaImage"; cover: true }
    Rectangle {
        anchors.fill: parent
        visible: Game.widget("FightScreen.xingHongGo").visible
        color: Qt.alpha(Theme.crimson, 0.22)
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.deepGold }

    Caption { y: 6; name: "FightScreen.areaText"; size: Theme.large; color: Theme.gold }
    Caption { y: 34; name: "FightScreen.gongLueText"; size: Theme.small }

    Fighter {
        id: hero

        x: Math.round(stage.width * 0.27 - width / 2)
        size: stage.figure
        path: "玩家/战斗"
        facing: 1
        share: Game.widget("FightScreen.playerHPSlider").value
        suppressed: Game.widget("FightScreen.playerBeiYaZhiGo").visible
        striking: monster.struck
    }
    Fighter {
        id: monster

        x: Math.round(stage.width * 0.73 - width / 2)
        size: stage.figure
        path: Game.widget("FightScreen.monsterImage").sprite
        facing: -1
        share: Game.widget("FightScreen.monsterHPSlider").value
        suppressed: Game.widget("FightScreen.monsterBeiYaZhiGo").visible
        striking: hero.struck
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 50
        spacing: 4

        EachRow {
            model: Game.widget("FightScreen.markers").rows

            Badge {
                required property var row

                text: row.title
                tone: row.marked ? Theme.bad : Theme.gold
            }
        }
    }

    // On a dark plate, because many backdrops have their moon just there.
    component Caption: Label {
        id: caption

        x: Theme.margin
        width: parent.width - 2 * x
        centered: true
        fit: true

        Rectangle {
            anchors.centerIn: parent
            visible: caption.text !== ""
            z: -1
            width: Math.ceil(caption.contentWidth) + 20
            height: caption.size + 8
            radius: height / 2
            color: Qt.alpha(Theme.ink, 0.75)
        }
    }
}
