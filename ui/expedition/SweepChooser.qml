import QtQuick
import QtQuick.Layouts
import Morvane

// The cleared areas, page by page, above the description and the sweep buttons.
ColumnLayout {
    spacing: 6

    RowLayout {
        visible: Game.widget("ShenYou.pageText").visible

        IconButton { label: "上一页"; icon: "图标/左"; action: "ShenYou.turnPage"; argument: -1 }
        Label {
            Layout.fillWidth: true
            name: "ShenYou.pageText"
            centered: true
            fit: true
            onTextChanged: areas.positionViewAtBeginning()
        }
        IconButton { label: "下一页"; icon: "图标/右"; action: "ShenYou.turnPage"; argument: 1 }
    }
    Hint { Layout.fillWidth: true; name: "ShenYou.fightRefused"; color: Theme.bad; centered: true }
    Rows {
        id: areas

        name: "ShenYou.areaGo"
        spacing: 6
        emptyText: "在世界地图抵达区域最深处后，<br>可在此挑战它的Boss并开放扫荡"
        delegate: ExpeditionArea {}
    }
    Card {
        padding: Theme.gap
        spacing: 4

        // Three lines high, so that a choice does not move the list.
        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            name: "ShenYou.shuoMingText"
            size: Theme.small
            centered: true
        }
        RowLayout {
            visible: Game.widget("ShenYou.sweepButtons").visible
            spacing: 4

            Runs { text: "扫荡1次"; action: "ShenYou.saoDang50" }
            Runs { text: "5次"; action: "ShenYou.saoDang250" }
            Runs { text: "20次"; action: "ShenYou.saoDang1000" }
            Runs { text: "30次"; action: "ShenYou.saoDang1500" }
            Runs { name: "ShenYou.shenYouAllGo"; text: "全部"; primary: true; action: "ShenYou.saoDangAll" }
        }
    }

    // With no area chosen, or none of the day's sweeps left, they can only refuse.
    component Runs: Button { Layout.fillWidth: true; size: Theme.small; muted: Game.widget("ShenYou.sweepRefused").visible }
}
