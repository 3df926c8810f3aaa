import QtQuick
import Morvane

// The game scene: the header, the open page and the navigation bar, and every feature's screens.
Item {
    Item {
        anchors.fill: parent
        visible: !Layers.fullScreen

        Sprite { anchors.fill: parent; path: "背景/夜空"; cover: true }
        Header { id: header; width: parent.width }
        Item {
            id: pageArea

            anchors.top: header.bottom
            anchors.bottom: navigation.top
            width: parent.width
            Component.onCompleted: Layers.pageArea = pageArea
        }
        NavigationBar { id: navigation; anchors.bottom: parent.bottom; width: parent.width }
    }

    FrameScreens {}

    AttributesScreens {}

    GrowthScreens {}

    CombatScreens {}

    InventoryScreens {}

    PetsScreens {}

    ExpeditionScreens {}

    TowersScreens {}

    AlchemyScreens {}

    OnlineScreens {}

    WorldBossScreens {}
}
