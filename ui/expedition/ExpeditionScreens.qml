import QtQuick
import Morvane

// The expedition, over the world map. Its boss fights use the shared fight screen.
Item {
    Page {
        name: "World.shenYouGo"
        level: Layers.subPage
        title: "神游"

        Item {
            SweepChooser { anchors.fill: parent; visible: Game.widget("ShenYou.areaGo").visible }
            Deferred { anchors.fill: parent; visible: Game.widget("ShenYou.sweptImage").visible; RunningSweep {} }
        }
    }
}
