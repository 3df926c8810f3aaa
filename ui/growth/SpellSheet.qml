import QtQuick
import QtQuick.Layouts
import Morvane

// One spell: what it does, what it gives now, and the price of its next level.
ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.margin

        Sprite { name: "ShuFa.shuFaImage"; size: 52 }
        ColumnLayout {
            spacing: 2

            Label { name: "ShuFa.shuFaMingChnengText"; size: Theme.large }
            Hint { name: "ShuFa.shuFaMingWangText" }
        }
        Chip { text: Game.widget("ShuFa.shuFaLvText").text }
    }
    Scroll {
        Card { padding: Theme.gap; spacing: 4; title: "效果"; Hint { name: "ShuFa.shuFaMiaoShuText"; color: Theme.text } }
        Card { padding: Theme.gap; spacing: 4; title: "当前加成"; Hint { name: "ShuFa.shuFaDangQianJiaChengText"; color: Theme.good } }
        PriceBars { name: "ShuFa.price" }
    }
    Hint { Layout.fillWidth: true; name: "ShuFa.learnRefusal"; centered: true; fit: true }
    Button {
        Layout.fillWidth: true
        text: "学习"
        primary: true
        lock: "ShuFa.learnLock"
        muted: Game.widget("ShuFa.learnRefusal").visible
        action: "ShuFa.xueXi"
    }
}
