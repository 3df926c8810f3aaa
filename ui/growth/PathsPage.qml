import QtQuick
import QtQuick.Layouts
import Morvane

// The five element paths, the rank that they have earned, and the price of the next step.
ColumnLayout {
    id: page

    // The code of the selected path; 0 for none.
    property int selected: 0

    component Bonus: Rectangle {
        id: bonus

        property string title
        property string name
        property color tone

        Layout.fillWidth: true
        implicitHeight: 66
        radius: Theme.innerRadius
        color: Theme.night

        Label { x: Theme.gap; y: 5; text: bonus.title; size: Theme.small; color: Theme.dim }
        // The game writes the second figure of a path without its sign; both are gains, so both get one.
        Label {
            x: Theme.gap
            y: 23
            width: parent.width - x
            name: bonus.name
            text: widget.text.replace(/(^|<br>)([^+\d<>]+)(\d)/g, "$1$2+$3")
            color: bonus.tone
            verticalAlignment: Text.AlignTop
        }
    }

    spacing: Theme.gap

    Scroll {
        RankLadder {}

        RowLayout {
            spacing: 4

            EachRow {
                model: Game.widget("WenDao.paths").rows

                ChoiceTile {
                    required property var row

                    implicitHeight: page.height > 560 ? 96 : 72
                    label: row.title
                    icon: row.sprite
                    selected: row.marked
                    action: "WenDao.caiLiao"
                    argument: row.argument
                    onSelectedChanged: if (selected || page.selected === argument) page.selected = selected ? argument : 0
                }
            }
        }

        Card {
            padding: Theme.gap

            RowLayout {
                visible: page.selected !== 0
                spacing: 4

                Bonus { title: "本级加成"; name: "WenDao.benJiJiachengText"; tone: Theme.text }
                Sprite { path: "图标/右"; size: 16 }
                Bonus { title: "下级加成"; name: "WenDao.xiaJiJiachengText"; tone: Theme.good }
            }
            Hint { Layout.preferredHeight: 66; visible: page.selected === 0; text: "选择一个体系，查看加成与所需材料"; centered: true }
        }
        Card { padding: page.height > 560 ? Theme.margin : Theme.gap; title: "所需材料"; PriceBars { name: "WenDao.price" } }
    }

    // With no path selected the tap can only ask for one.
    Button { Layout.fillWidth: true; text: "提升"; primary: true; muted: page.selected === 0; action: "WenDao.upLv" }
}
