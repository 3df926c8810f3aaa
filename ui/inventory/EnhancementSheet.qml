import QtQuick
import QtQuick.Layouts
import Morvane

// One enhancement step: the bonus now and next, and what the attempt costs. At the highest level the step, the
// bonus after it and the price stay as the game states them, drawn fainter, and a line says that no attempt
// goes further.
ColumnLayout {
    id: sheet

    readonly property bool maxed: Game.widget("QiangHua.maxed").visible

    spacing: Theme.gap

    component Bonus: Card {
        id: bonus

        property string name
        property string caption
        property color tone

        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.gap
        spacing: 2

        Hint { text: bonus.caption; centered: true }
        Hint { Layout.fillHeight: true; name: bonus.name; color: bonus.tone; centered: true }
    }

    Scroll {
        RowLayout {
            spacing: Theme.margin

            ItemCell {
                sprite: Game.widget("QiangHua.tuBiaoImage").sprite
                quality: Game.widget("QiangHua.frame").text
                size: 60
            }
            ColumnLayout {
                Label { Layout.fillWidth: true; name: "QiangHua.pieceName"; size: Theme.large; fit: true }
                RowLayout {
                    Label { name: "QiangHua.qiangHuaText"; color: sheet.maxed ? Theme.dim : Theme.gold }
                    Hint { name: "QiangHua.odds"; horizontalAlignment: Text.AlignRight; fit: true }
                }
            }
        }
        RowLayout {
            spacing: 2

            Bonus { name: "QiangHua.dangQianJiaChengText"; caption: "当前"; tone: Theme.text }
            Sprite { path: "图标/右"; size: 18; opacity: sheet.maxed ? 0.45 : 1 }
            // No attempt reaches the level after the highest, so its bonus is no gain to look forward to.
            Bonus { name: "QiangHua.xiaJiJiaChengText"; caption: "下一级"; tone: sheet.maxed ? Theme.dim : Theme.good }
        }
        CostRows { name: "QiangHua.costs"; opacity: sheet.maxed ? 0.45 : 1 }
        Hint {
            text: sheet.maxed ? "已强化至最高等级，无法继续强化。" : "从+10起强化可能失败：材料照扣，等级不降。"
            size: sheet.maxed ? Theme.small : Theme.tiny
            centered: true
        }
    }
    // At the highest level an attempt changes nothing and says nothing, so the button looks switched off.
    Button {
        Layout.fillWidth: true
        text: "强化"
        primary: true
        muted: sheet.maxed
        action: "QiangHua.qiangHua"
    }
}
