import QtQuick
import QtQuick.Layouts
import Morvane

// A fight of any mode: the stage, both sides' health, the summary, the log and the ways out.
Rectangle {
    id: page

    readonly property WidgetView exits: Game.widget("FightScreen.exits")
    // The top holds the fight's title and progress, and below them come the fighters and their health: a
    // floating message lies at the top of the log instead, over old lines while the newest stay in view.
    readonly property int messageTop: column.y + log.y + Theme.gap

    color: Game.widget("FightScreen.xingHongGo").visible ? Qt.tint(Theme.night, Qt.alpha(Theme.crimson, 0.19))
                                                         : Theme.night

    FightStage {
        id: stage

        width: parent.width
        height: Math.round(parent.height * 0.31)
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: stage.height + 4
        spacing: 6

        RowLayout {
            spacing: Theme.gap

            Vitals {
                fighter: Game.widget("FightScreen.playerNameText").text
                realm: Game.widget("FightScreen.playerJingJieText").text
                health: Game.widget("FightScreen.playerHPText").text
                share: Game.widget("FightScreen.playerHPSlider").value
                tone: Theme.good
            }
            Vitals {
                fighter: Game.widget("FightScreen.monsterNameText").text
                realm: Game.widget("FightScreen.monsterJingJieText").text
                health: Game.widget("FightScreen.monsterHPText").text
                share: Game.widget("FightScreen.monsterHPSlider").value
                tone: Theme.bad
                alignment: Text.AlignRight
            }
        }
        Pane {
            id: log

            Layout.fillHeight: true
            color: Theme.ink

            LogView { anchors.fill: parent; anchors.margins: Theme.gap; name: "FightScreen.fightText" }
        }
        // Its height is fixed, so that a new line of the summary does not move the log.
        Pane {
            implicitHeight: page.height > 700 ? 120 : 100

            Scroll {
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: Theme.gap

                Label {
                    id: summary

                    Layout.fillWidth: true
                    name: "FightScreen.buffSayText"
                    size: page.height > 700 ? Theme.small : Theme.tiny
                }
            }
            Hint { anchors.centerIn: parent; visible: summary.text === ""; text: "战斗统计"; color: Theme.faint }
        }
        // No RowLayout: one that loses a repeated button while it is resized keeps that button's place.
        Row {
            id: choices

            readonly property int waysOut: Math.max(page.exits.count, 1)
            readonly property int share: Math.floor((width - comparison.width) / waysOut) - spacing

            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: Theme.gap

            Button {
                id: comparison

                width: choices.waysOut > 1 ? implicitWidth : Math.floor((choices.width - choices.spacing) / 2)
                text: "属性对比"
                action: "FightScreen.seeAtt"
            }
            EachRow {
                model: page.exits.rows

                Button {
                    required property var row

                    width: choices.share
                    text: row.detail ? row.title + "·" + row.detail : row.title
                    action: "FightScreen.takeExit"
                    argument: row.argument
                    danger: row.marked
                }
            }
            Button {
                width: choices.share
                visible: page.exits.count === 0
                text: "返回"
                primary: true
                action: "FightScreen.close"
            }
        }
    }

    component Pane: Plate { Layout.fillWidth: true }
}
