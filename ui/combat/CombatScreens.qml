import QtQuick
import Morvane

// The world map, the fight screen that all modes share, and the result pop-up.
Item {
    Page {
        name: "Main.shiJieObj"

        WorldPage {}
    }
    Page {
        name: "World.areaListGo"
        level: Layers.subPage
        title: Game.widget("World.chapterText").text
        backAction: "World.closeChapter"

        AreaList {}
    }
    Layer {
        id: fight

        name: "FightScreen.zhanDouGo"
        backAction: "FightScreen.close"
        // Once a run has ended and offers no other way out, Enter takes its gold 返回.
        acceptAction: Game.widget("FightScreen.exits").count === 0 ? "FightScreen.close" : ""
        messageTop: (fightPage.item as FightPage)?.messageTop ?? 0

        Loader {
            id: fightPage

            anchors.fill: parent
            active: fight.built
            sourceComponent: FightPage {}
        }
    }
    Sheet {
        name: "FightScreen.seeAttGo"
        title: "属性对比"
        backAction: "FightScreen.closeSeeAtt"
        acceptAction: backAction

        AttributeComparison {}
    }
    Sheet {
        name: "ResultPanel.zhanDouShouYiGo"
        title: Game.widget("ResultPanel.zhanDouShouYiShengFuText").text
        backAction: "ResultPanel.close"
        acceptAction: backAction

        Rewards {}
    }
}
