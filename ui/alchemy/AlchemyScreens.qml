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
            readonly property WidgetView one: Game.widget("LianDan.brewRefused[0]")
            readonly property WidgetView ten: Game.widget("LianDan.brewRefused[1]")
            // Why a brew button is off, unless its lock says it.
            readonly property string refusal: Game.widget("LianDan.brewLock").visible ? ""
                                              : one.visible ? one.text : ten.visible ? ten.text : ""

            remark: gate || refusal || "以上是一颗的用量，炼制十颗需十倍材料。"
            remarkTone: gate || refusal ? Theme.bad : Theme.dim
            picture: "LianDan.tuBiaoImage"
            description: "LianDan.shuoMinText"
            costs: "LianDan.costs"

            Button {
                Layout.fillWidth: true
                text: "炼制十颗"
                lock: "LianDan.brewLock"
                muted: Game.widget("LianDan.brewRefused[1]").visible
                action: "LianDan.lianDan10"
            }
            Button {
                Layout.fillWidth: true
                text: "炼制一颗"
                primary: true
                lock: "LianDan.brewLock"
                muted: Game.widget("LianDan.brewRefused[0]").visible
                action: "LianDan.lianDan"
            }
        }
    }
}
