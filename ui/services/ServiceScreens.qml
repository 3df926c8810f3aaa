import QtQuick
import Morvane

// What the platform services show on their own, over either scene.
Item {
    Loader {
        // Over the currencies at the foot of the header, where it hides no control.
        y: Math.max(0, (Layers.pageArea?.y ?? 0) - height)
        width: parent.width
        active: Game.widget("Marquee.strip").visible
        source: "Marquee.qml"
    }

    Layer {
        id: ad

        name: "Ad.screen"
        level: Layers.sheet
        backAction: "Ad.close"
        // Once the video has run, Enter takes the gold 关闭广告 as a tap would.
        acceptAction: Game.widget("Ad.progress").value >= 1 ? "Ad.close" : ""

        Loader { anchors.fill: parent; active: ad.built; source: "AdStandIn.qml" }
    }

    Sheet {
        name: "PlayTime.notice"
        title: "未成年人游戏时间提示"
        level: Layers.notice
        closable: false
        acceptAction: "PlayTime.acknowledge"

        PlayTimeNotice {}
    }
}
