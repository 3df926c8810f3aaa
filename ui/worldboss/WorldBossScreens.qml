import QtQuick
import Morvane

// The world-boss panel and its two boards. The tries use the shared fight screen.
Item {
    Page {
        name: "Main.worldBossObj"
        title: "世界Boss攻坚战"

        SiegePage {}
    }
    Page {
        name: "WorldBoss.gongJianBangGo"
        level: Layers.subPage
        title: "分身攻坚榜"

        SiegeBoard { places: "WorldBoss.topText"; ownLine: "WorldBoss.myMsgText"; ownHint: "WorldBoss.ownHint"; order: "按讨伐进度与用时排名" }
    }
    Page {
        name: "WorldBoss.gongJianBangGo1"
        level: Layers.subPage
        title: "深渊伯爵攻坚榜"

        SiegeBoard { places: "WorldBoss.topText1"; ownLine: "WorldBoss.myMsgText1"; ownHint: "WorldBoss.ownHint1"; order: "按累计伤害排名" }
    }
}
