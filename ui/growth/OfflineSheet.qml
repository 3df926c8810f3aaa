import QtQuick
import QtQuick.Layouts
import Morvane

// What the time away has earned.
ColumnLayout {
    component Earning: IconLabel { spacing: Theme.gap; iconSize: 28 }

    spacing: Theme.margin

    Sprite { Layout.alignment: Qt.AlignHCenter; path: "玩家/打坐"; size: 120 }
    Label { Layout.fillWidth: true; name: "LiXian.shiChangText"; color: Theme.gold; centered: true; fit: true }
    Card {
        Earning { icon: "货币/星力"; name: "LiXian.xingLiText" }
        Earning { icon: "图标/攻击"; name: "LiXian.liXianFightCntText" }
    }
    Hint { text: "离线收益最多累计24小时"; centered: true }
    Button { Layout.fillWidth: true; text: "收下"; primary: true; action: "LiXian.liXianGo.close" }
}
