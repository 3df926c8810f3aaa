import QtQuick
import QtQuick.Layouts
import Morvane

// The five blessings on offer, under the health that the choice depends on.
ColumnLayout {
    spacing: 6

    RowLayout {
        Sprite { path: "图标/生命"; size: 20 }
        Bar {
            Layout.fillWidth: true
            name: "FightScreen.playerHPSlider"
            text: Game.widget("FightScreen.playerHPText").text
            tone: Theme.good
        }
    }
    EachRow {
        model: Game.widget("BuffChoice.offers").rows

        Tap {
            id: offer

            required property var row

            Layout.fillWidth: true
            implicitHeight: 50
            enabled: row.enabled
            label: row.title
            action: "BuffChoice.choice"
            argument: row.argument

            Plate {
                anchors.fill: parent
                radius: Theme.innerRadius
                lit: offer.row.marked || offer.pressed
                marked: offer.row.marked
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 6
                spacing: Theme.gap

                ItemCell { sprite: offer.row.sprite; quality: offer.row.style; size: 38 }
                Label { Layout.fillWidth: true; text: offer.row.title; fit: true }
                Sprite { visible: offer.row.marked; path: "图标/勾"; size: 20 }
            }
        }
    }
    RowLayout {
        Label { Layout.fillWidth: true; name: "BuffChoice.curChoiceText"; color: Theme.gold; fit: true }
        Label { name: "BuffChoice.adCardText"; size: Theme.small; color: Theme.dim }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 4

        Half { text: "1.5倍领取"; icon: "货币/广告卡"; action: "BuffChoice.ok"; argument: 1 }
        Half { text: "免费领取"; primary: true; action: "BuffChoice.ok" }
        Half { text: "结束挑战"; danger: true; onTapped: ending.ask() }
        Half { text: "属性对比"; action: "FightScreen.seeAtt" }
    }

    Question {
        id: ending

        title: "结束挑战"
        text: "确定结束本次挑战？这一层的赐福将不再领取。"
        safeText: "继续挑战"
        dangerText: "结束挑战"
        action: "MoTaFight.stopForce"
    }

    component Half: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 100
    }
}
