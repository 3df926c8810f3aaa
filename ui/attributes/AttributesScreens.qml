import QtQuick
import Morvane

// The attribute panel, and the pills of one tier over it.
Item {
    Page {
        name: "Main.shuXingObj"

        AttributeSummary {
            // Each opening starts at the top; coming back from a tier keeps the place.
            readonly property bool open: Game.widget("Main.shuXingObj").visible

            visible: Game.widget("ShuXing.seeDetailGo").visible
            onOpenChanged: contentY = 0
        }
    }

    Page {
        name: "ShuXing.seeDetai2Go"
        level: Layers.subPage
        title: Game.widget("ShuXing.tierText").text
        backAction: "ShuXing.showSummary"

        Rows { name: "ShuXing.pillKinds"; delegate: ListRow {} }
    }
}
