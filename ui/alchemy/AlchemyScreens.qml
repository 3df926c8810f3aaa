import QtQuick
import QtQuick.Layouts
import Morvane

// The pill furnace and its recipe view.
Item {
    Page { name: "LianDan.lianDanGo"; title: "炼丹炉"; level: Layers.subPage; FurnacePage {} }

    Sheet {
        name: "LianDan.xiangXiGo"
        title: "丹方"
        acceptAction: "LianDan.lianDan"

        RecipeSheet {
            readonly property string gate: Game.widget("LianDan.gate").text

            remark: gate || "以上是一颗的用量，炼制十颗需十倍材料。"
            remarkTone: gate ? Theme.bad : Theme.dim
            picture: "LianDan.tuBiaoImage"
            description: "LianDan.shuoMinText"
            costs: "LianDan.costs"

            Button { Layout.fillWidth: true; text: "炼制十颗"; lock: "LianDan.brewLock"; action: "LianDan.lianDan10" }
            Button { Layout.fillWidth: true; text: "炼制一颗"; primary: true; lock: "LianDan.brewLock"; action: "LianDan.lianDan" }
        }
    }
}
