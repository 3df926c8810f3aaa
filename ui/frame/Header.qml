import QtQuick
import QtQuick.Layouts
import Morvane

// The portrait, the name line, the realm, the rank and the currencies, above every page.
Rectangle {
    id: header

    // A long amount takes room from its neighbours, then from its own icon.
    component Purse: Rectangle {
        id: purse

        property string name
        property string icon

        Layout.fillWidth: true
        Layout.preferredWidth: Math.max(10, amount.text.length) + 2
        implicitHeight: 22
        radius: 11
        color: Theme.night
        border.color: Theme.raised

        Sprite { id: coin; x: 3; y: 2; visible: purse.width > 36 + 5.5 * amount.text.length; path: purse.icon; size: 18 }
        Label {
            id: amount

            anchors.fill: parent
            anchors.leftMargin: coin.visible ? 24 : 5
            anchors.rightMargin: 4
            name: purse.name
            size: Theme.small
            fit: true
        }
    }

    implicitHeight: 90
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

    RowLayout {
        x: Theme.gap
        y: 63
        width: header.width - 2 * x
        spacing: 4

        Purse { name: "XiuLian.xingShi"; icon: "货币/星石" }
        Purse { name: "XiuLian.xingJing"; icon: "货币/星晶" }
        Purse { name: "XiuLian.daoShi"; icon: "货币/道石" }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.deepGold; opacity: 0.6 }
}
