import QtQuick
import Morvane

// The game's log `name`, with its newest line in view.
Rows {
    id: log

    function showNewest() {
        if (moving)
            return
        // The first jump makes the last lines, and only then is it known how they wrap.
        positionViewAtEnd()
        forceLayout()
        positionViewAtEnd()
    }

    spacing: 2
    Component.onCompleted: Qt.callLater(showNewest) // qmllint disable
    onWidthChanged: Qt.callLater(showNewest) // qmllint disable
    onHeightChanged: Qt.callLater(showNewest) // qmllint disable

    // The count would miss a log that is replaced by one just as long.
    Connections {
        target: log.model
        function onRowsInserted() { Qt.callLater(log.showNewest) } // qmllint disable
    }

    delegate: Label {
        required property var row

        width: log.width - 4
        text: row.title
        size: Theme.small
    }
}
