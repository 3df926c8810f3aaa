import QtQuick
import QtQuick.Layouts
import Morvane

// The portrait, the name line, the realm, the rank and the currencies, above every page.
Rectangle {
    id: header

    // An amount in full, after its coin. Purses share a row while they fit, else they take two.
    component Purse: Rectangle {
        id: purse

        property string name
        property string icon
        readonly property real naturalWidth: 24 + amount.implicitWidth + 4

        Layout.fillWidth: true
        Layout.preferredWidth: Math.max(10, amount.text.length) + 2
        implicitHeight: 22
        radius: 11
        color: Theme.night
        border.color: Theme.raised

        Sprite { id: coin; x: 3; y: 2; path: purse.icon; size: 18 }
        Label {
            id: amount

            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 4
            name: purse.name
            size: Theme.small
            fit: true
        }
    }

    implicitHeight: purses.y + purses.height + 5
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.ink }
        GradientStop { position: 1; color: Theme.card }
    }

    Item {
        id: portrait

        x: 6
        y: 2
        width: 60
        height: 60

        Sprite { anchors.centerIn: parent; path: "玩家/头像"; size: 48 }
        Sprite { anchors.fill: parent; name: "XiuLian.touXiangKuangImage" }
    }

    ColumnLayout {
        anchors.left: portrait.right
        anchors.right: parent.right
        anchors.verticalCenter: portrait.verticalCenter
        anchors.margins: Theme.gap
        spacing: 3

        Label { Layout.fillWidth: true; name: "XiuLian.nameText"; size: Theme.large; fit: true }
        RowLayout {
            Label { Layout.fillWidth: true; name: "XiuLian.dangQianJingJie"; size: Theme.small; color: Theme.gold; fit: true }
            Chip { text: Game.widget("XiuLian.dangQianZhiJie").text; tone: Theme.azure }
        }
    }

    GridLayout {
        id: purses

        readonly property bool oneRow: starStones.naturalWidth + starCrystals.naturalWidth + pathStones.naturalWidth
                                       + 2 * columnSpacing <= width

        x: Theme.gap
        y: 63
        width: header.width - 2 * x
        columns: oneRow ? 3 : 2
        columnSpacing: 4
        rowSpacing: 4

        Purse { id: starStones; name: "XiuLian.xingShi"; icon: "货币/星石" }
        Purse { id: starCrystals; name: "XiuLian.xingJing"; icon: "货币/星晶" }
        Purse { id: pathStones; Layout.columnSpan: purses.oneRow ? 1 : 2; name: "XiuLian.daoShi"; icon: "货币/道石" }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.deepGold; opacity: 0.6 }
}
