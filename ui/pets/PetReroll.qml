import QtQuick
import QtQuick.Layouts
import Morvane

// One reroll: the book that it spends, the present value, and its button. Rerolls one above the other share
// the `bookWidth`, so that their captions line up whatever their counts.
RowLayout {
    id: reroll

    property int book
    property string caption
    property string value
    property string action
    // Without a pet a tap can only refuse.
    readonly property bool muted: Game.widget("ChongWu.noPetGo").visible
    readonly property int countWidth: cell.countWidth
    property int bookWidth: countWidth

    spacing: Theme.gap

    PetItemCell { id: cell; argument: reroll.book; label: reroll.caption + "刷新书"; columnWidth: reroll.bookWidth }
    Label { text: reroll.caption; color: Theme.dim }
    Label { Layout.fillWidth: true; text: reroll.value; fit: true }
    Button { text: "刷新" + reroll.caption; muted: reroll.muted; action: reroll.action }
}
