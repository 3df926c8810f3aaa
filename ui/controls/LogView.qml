import QtQuick
import Morvane

// The game's log `name`, with its newest line in view.
Rows {
    id: log

    function showNewest() {
        if (!moving)
            positionViewAtEnd()
    }

    spacing: 2
    onCountChanged: Qt.callLater(showNewest) // qmllint disable
    onWidthChanged: Qt.callLater(showNewest) // qmllint disable
    onHeightChanged: Qt.callLater(showNewest) // qmllint disable

    delegate: Label {
        required property var row

        width: log.width - 4
        text: row.title
        size: Theme.small
    }
}
