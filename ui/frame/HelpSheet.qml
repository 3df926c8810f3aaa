import QtQuick
import QtQuick.Layouts
import Morvane

// The game in a few lines, for a newcomer.
ColumnLayout {
    id: help

    property string closeAction

    component Tip: RowLayout {
        id: tip

        property string icon
        property string title
        property string text

        spacing: Theme.margin

        Sprite { path: "图标/" + tip.icon; size: 40 }
        ColumnLayout {
            spacing: 0

            Label { text: tip.title; color: Theme.gold }
            Hint { text: tip.text; color: Theme.text }
        }
    }

    spacing: Theme.margin

    Scroll {
        spacing: Theme.margin

        Tip { icon: "修炼"; title: "修炼突破"; text: "每五秒获得一次星力，攒够即可突破境界。离开游戏也在修炼，最多累计一天。" }
        Tip { icon: "世界"; title: "探索世界"; text: "选好区域，战斗自动进行。攻略到最深处，就能开启下一个区域。" }
        Tip { icon: "背包"; title: "装备与丹药"; text: "用战利品合成、强化装备，炼制丹药。在「神游」击败首领，可得装备并扫荡区域。" }
        Tip { icon: "转生"; title: "更多玩法"; text: Game.widget("LvLimitController.openings").text }
        Tip { icon: "签到"; title: "每日回来看看"; text: "每天都能签到领奖。进度会自动保存。" }
    }
    Button { Layout.fillWidth: true; text: "开始冒险"; primary: true; action: help.closeAction }
}
