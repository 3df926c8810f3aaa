import QtQuick
import QtQuick.Layouts
import Morvane

// The backpack with its detail view, enhancement and synthesis.
Item {
    Page {
        id: backpack

        name: "Main.beiBaoObj"
        prepared: true
        // Eight cells of a finger's width need nearly all of a narrow screen.
        padding: 4

        BackpackPage { cellSize: Math.floor((backpack.width - 2 * backpack.padding) / 8) }
    }

    Sheet {
        name: "BeiBao.detailedeDisplayGO"
        title: "物品详情"
        acceptAction: Game.widget("BeiBao.zhuangBeiGO").visible ? "BeiBao.zhuangBei"
                      : Game.widget("BeiBao.fuYongGO").visible ? "BeiBao.fuYong"
                      : Game.widget("BeiBao.xueXiGO").visible ? "BeiBao.xueXi" : ""

        ItemSheet {}
    }

    Sheet {
        name: "QiangHua.qiangHuaJieMianGo"
        title: "装备强化"
        // The cell behind shows the piece's level.
        backAction: [name + ".close", "BeiBao.openBeiBao"]
        // A piece at the highest level takes no further step.
        acceptAction: Game.widget("QiangHua.maxed").visible ? "" : "QiangHua.qiangHua"

        EnhancementSheet {}
    }

    Page { name: "HeCheng.heChengGo"; title: "装备合成"; level: Layers.subPage; SynthesisPage {} }

    Sheet {
        name: "HeCheng.xiangXiGo"
        title: "合成图纸"
        acceptAction: "HeCheng.heCheng"

        RecipeSheet {
            remark: Game.widget("HeCheng.fullBackpack").visible ? Game.widget("HeCheng.fullBackpack").text : ""
            remarkTone: Theme.bad
            picture: "HeCheng.tuBiaoImage"
            quality: Game.widget("HeCheng.frame").text
            description: "HeCheng.shuoMinText"
            costs: "HeCheng.costs"

            Button {
                Layout.fillWidth: true
                text: "合成"
                primary: true
                muted: !Game.widget("HeCheng.affordable").visible || Game.widget("HeCheng.fullBackpack").visible
                action: "HeCheng.heCheng"
            }
        }
    }
}
