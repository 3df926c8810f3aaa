import QtQuick
import QtQuick.Layouts
import Morvane

// The areas of one chapter. The list ends with the newest, and opens there.
ColumnLayout {
    id: page

    readonly property bool open: Game.widget("World.areaListGo").visible

    function showNewest() {
        areas.positionViewAtEnd()
    }

    spacing: Theme.gap
    onOpenChanged: Qt.callLater(showNewest) // qmllint disable

    Strip { name: "World.topGo"; text: "选择区域，开始战斗"; completeText: "全部区域已开放" }
    Rows {
        id: areas

        name: "World.areaGo"
        delegate: PlaceRow { height: 68; action: "WorldFight.fight"; lockedText: "抵达上一区域最深处后开放" }
        onCountChanged: Qt.callLater(page.showNewest) // qmllint disable
        onHeightChanged: Qt.callLater(page.showNewest) // qmllint disable
    }
}
