import QtQuick
import Morvane

Item {
    Page { name: "Main.xiuLianObj"; level: Layers.home; CultivationPage {} }
}
