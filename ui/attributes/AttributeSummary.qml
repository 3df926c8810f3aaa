import QtQuick
import Morvane

// The character's totals, fame and luck, path levels, and the pills eaten of each tier.
Scroll {
    Card {
        title: "战斗属性"

        AttributeGrid { name: "ShuXing.stats" }
        // A blessing counts until the tower is opened on a later day, and the figures fall when it ends.
        Hint { name: "ShuXing.blessingNote"; color: Theme.gold }
    }

    Card {
        title: "名望与幸运"
        spacing: 6

        AttributeFigure { icon: "图标/名望"; text: Game.widget("ShuXing.mingwangText").text }
        Hint { name: "ShuXing.mingWangTiGongJiaChengText"; leftPadding: 6; fit: true }
        AttributeFigure { icon: "图标/幸运"; text: Game.widget("ShuXing.xingyunzhiText").text }
        Hint { name: "ShuXing.xingYunZhiTiGongBaoLvText"; leftPadding: 6; fit: true }
    }

    Card {
        title: "天赋等级"

        AttributeGrid { name: "ShuXing.paths"; mostColumns: 3 }
    }

    Card {
        title: "已服药丸"

        AttributeGrid { name: "ShuXing.pillTiers"; action: "ShuXing.seeDetail" }
    }
}
