import QtQuick
import QtQuick.Layouts
import Morvane

// One tower: its picture with the best floor and the passes, a card of figures, and the two ways up.
ColumnLayout {
    id: page

    default property alias figures: card.content
    property string backdrop
    property string bestName
    property string passesName
    property string sweepName
    property string rules
    property string fightAction
    property string sweepAction
    // Why a sweep would take nothing now, which shows beside its button.
    property string sweepRefusal

    spacing: Theme.gap

    Vista {
        Layout.fillWidth: true
        Layout.fillHeight: true
        path: page.backdrop

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            anchors.bottomMargin: Theme.gap
            spacing: 2

            Label { Layout.fillWidth: true; name: page.bestName; size: Theme.large; color: Theme.gold; fit: true }
            Label { Layout.fillWidth: true; name: page.passesName; fit: true }
            Hint { text: page.rules; fit: true }
        }
    }
    Card { id: card; padding: Theme.gap }
    Hint { name: page.sweepName; centered: true; fit: true }
    Hint { name: page.sweepRefusal; color: Theme.bad; centered: true; fit: true }
    RowLayout {
        spacing: Theme.gap

        Button {
            Layout.fillWidth: true
            text: "扫荡"
            icon: "图标/扫荡"
            muted: Game.widget(page.sweepRefusal).visible
            action: page.sweepAction
        }
        Button { Layout.fillWidth: true; text: "开始挑战"; primary: true; action: page.fightAction; argument: 1 }
    }
}
