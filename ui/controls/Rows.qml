import QtQuick
import QtQuick.Layouts
import Morvane

// A scrolling view of the game's list `name`. Only the rows in view exist.
ListView {
    id: rows

    property string name
    // What would fill the list, shown while it is empty.
    property string emptyText

    Layout.fillWidth: true
    Layout.fillHeight: true
    model: Game.widget(name).rows
    spacing: Theme.gap
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollMark { view: rows }
    Hint {
        parent: rows
        anchors.fill: parent
        visible: rows.count === 0
        text: rows.emptyText
        centered: true
    }
}
