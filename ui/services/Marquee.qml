import QtQuick
import Morvane

// The announcement, which passes once from right to left. Taps go through it.
Rectangle {
    id: strip

    readonly property int pixelsPerSecond: 70

    height: 28
    color: Theme.ink
    clip: true

    Label { id: line; name: "Marquee.line"; height: parent.height; color: Theme.gold; wrapMode: Text.NoWrap }
    Rectangle {
        width: 48
        height: parent.height
        color: Theme.deepGold

        Label { anchors.fill: parent; text: "公告"; size: Theme.small; centered: true }
    }

    NumberAnimation {
        id: passage

        target: line
        property: "x"
        from: strip.width
        to: -line.implicitWidth
        duration: (from - to) * 1000 / strip.pixelsPerSecond
        onFinished: Game.tap("Marquee.passed")
    }

    // Later, when the strip and the line have their widths.
    Component.onCompleted: Qt.callLater(passage.start) // qmllint disable
}
