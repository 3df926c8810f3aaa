import QtQuick
import QtQuick.Layouts
import Morvane

// The details of an item or a material, above the buttons that suit it.
ColumnLayout {
    spacing: Theme.gap

    component Action: Button { Layout.fillWidth: true }
    // Runs its action at once, unless its question has something to ask.
    component Asking: Action {
        id: asking

        required property Question question
        readonly property bool asks: question.text !== ""

        action: asks ? "" : question.action
        onTapped: if (asks) question.ask()
    }

    Question {
        id: dismantling

        title: "分解"
        text: Game.widget("BeiBao.dismantleQuestion").text
        dangerText: "分解"
        action: "BeiBao.fenJie"
    }
    Question {
        id: recasting

        title: "重铸"
        text: Game.widget("BeiBao.recastQuestion").text
        dangerText: "重铸"
        action: "BeiBao.chongZhu"
    }

    RowLayout {
        spacing: Theme.margin

        ItemCell {
            sprite: Game.widget("BeiBao.wuPinTuBiaoImage").sprite
            quality: Game.widget("BeiBao.frame").text
            size: 72
        }
        // A column rather than a layout: its lines come and go with the item, and a nested layout can miss that.
        Column {
            Layout.fillWidth: true
            spacing: 2

            Label { width: parent.width; name: "BeiBao.wuPinMingchengText"; size: Theme.large; fit: true }
            Label { width: parent.width; name: "BeiBao.wuPinPinZhiText"; size: Theme.small }
            Label {
                width: parent.width
                name: "BeiBao.wuPinMingWangText"
                visible: text !== ""
                size: Theme.small
                color: Theme.gold
            }
            Hint { width: parent.width; name: "BeiBao.holding"; visible: text !== ""; color: Theme.gold; fit: true }
        }
    }

    Scroll {
        Card {
            visible: lines.count > 0
            spacing: 4

            EachRow {
                id: lines

                model: Game.widget("BeiBao.wuPinCiTiaoText").rows

                Label {
                    required property var row

                    Layout.fillWidth: true
                    Layout.topMargin: row.marked ? 4 : 0
                    text: row.title
                    size: row.marked ? Theme.small : Theme.body
                    color: row.marked ? Theme.gold : Theme.text
                }
            }
        }
        Hint {
            name: "BeiBao.wuPinMiaoShuTextPro"
            visible: text !== ""
            size: lines.count > 0 ? Theme.small : Theme.body
        }
    }

    Hint {
        visible: Game.widget("BeiBao.fuYongGO").visible || Game.widget("BeiBao.xueXiGO").visible
        text: "分解会销毁整叠物品，且没有任何返还。"
        size: Theme.tiny
    }
    Hint { name: "BeiBao.useRefused"; color: Theme.bad; centered: true }
    Hint { name: "BeiBao.recastRefused"; color: Theme.bad; centered: true }
    Hint { name: "BeiBao.takeOffRefused"; color: Theme.bad; centered: true }
    Hint { name: "BeiBao.equipRefused"; color: Theme.bad; centered: true }
    Hammers {
        visible: Game.widget("BeiBao.jingLianGO").visible

        Hint { name: "BeiBao.recastPrice"; horizontalAlignment: Text.AlignRight; fit: true }
    }
    RowLayout {
        // Every item can be either dismantled or taken off; a material has no buttons.
        visible: Game.widget("BeiBao.fenJieGO").visible || Game.widget("BeiBao.tuoXiaGO").visible

        Asking { name: "BeiBao.fenJieGO"; text: "分解"; danger: true; question: dismantling }
        Asking {
            name: "BeiBao.jingLianGO"
            text: "重铸"
            muted: Game.widget("BeiBao.recastRefused").visible
            question: recasting
        }
        Action { name: "BeiBao.qiangHuaGO"; text: "强化"; action: "BeiBao.qiangHua" }
        Action {
            name: "BeiBao.tuoXiaGO"
            text: "脱下"
            muted: Game.widget("BeiBao.takeOffRefused").visible
            action: "BeiBao.tuoXia"
        }
        Action {
            name: "BeiBao.zhuangBeiGO"
            text: "装备"
            primary: true
            muted: Game.widget("BeiBao.equipRefused").visible
            action: "BeiBao.zhuangBei"
        }
        Action { name: "BeiBao.fuYongGO"; text: "服用"; primary: true; action: "BeiBao.fuYong" }
        Action {
            name: "BeiBao.xueXiGO"
            text: "使用"
            primary: true
            muted: Game.widget("BeiBao.useRefused").visible
            action: "BeiBao.xueXi"
        }
    }
}
