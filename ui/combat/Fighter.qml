import QtQuick
import Morvane

// One side on the stage. It lunges when it strikes and reels when it is struck: two poses and no animation,
// so that a blow costs two repaints.
Item {
    id: fighter

    property int size
    property string path
    // 1 when it faces right, -1 when it faces left.
    property int facing
    // Of its health. Whenever this falls, it has been struck.
    property real share
    property real lastShare: 0
    property bool suppressed
    property bool striking
    readonly property bool struck: reeling.running

    anchors.bottom: parent.bottom
    anchors.bottomMargin: 6
    width: size
    height: size
    onShareChanged: {
        if (share < lastShare && visible)
            reeling.restart()
        lastShare = share
    }

    Timer { id: reeling; interval: 130 }

    Sprite {
        x: fighter.facing * (fighter.striking ? 14 : fighter.struck ? -6 : 0)
        path: fighter.path
        size: fighter.size
        opacity: fighter.share <= 0 ? 0.35 : 1
    }
    Sprite {
        anchors.centerIn: parent
        opacity: fighter.struck ? 1 : 0
        path: "图标/暴击"
        size: Math.round(fighter.size * 0.36)
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: fighter.suppressed
        text: "受到境界压制"
        tone: Theme.bad
    }
}
