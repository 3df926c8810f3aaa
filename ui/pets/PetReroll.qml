import QtQuick
import QtQuick.Layouts
import Morvane

// One reroll: the book that it spends, the present value, and its button.
RowLayout {
    id: reroll

    property int book
    property string caption
    property string value
    property string action

    spacing: Theme.gap

    PetItemCell { argument: reroll.book; label: reroll.caption + "刷新书" }
    Label { text: reroll.caption; color: Theme.dim }
    Label { Layout.fillWidth: true; text: reroll.value; fit: true }
    Button { text: "刷新" + reroll.caption; action: reroll.action }
}
