import QtQuick
import QtQuick.Layouts
import Morvane

// The pet panel, the pet bar over it, and their sheets.
Item {
    Page { name: "Main.chongWuObj"; title: "宠物"; PetPanel {} }

    Page {
        name: "ChongWuLan.page"
        level: Layers.subPage
        title: "宠物栏 " + Game.widget("ChongWuLan.chongWuCntText").text

        PetBar {}
    }

    Sheet {
        name: "ChongWu.detailedeDisplayGO"
        title: "物品详情"
        acceptAction: Game.widget("ChongWu.shiYongGO").visible ? "ChongWu.shiYong" : ""

        PetItemDetail {}
    }

    Sheet {
        name: "ChongWu.hatchedGo"
        title: "孵化成功"
        acceptAction: "ChongWu.hatchedGo.close"

        HatchedPet {}
    }

    Sheet {
        name: "ChongWu.tipsGo"
        title: "品质提升"
        acceptAction: "ChongWu.tipsGo.close"

        ColumnLayout {
            spacing: Theme.margin

            PetPortrait { Layout.alignment: Qt.AlignHCenter; name: "ChongWu.liHuiImage" }
            Label { Layout.fillWidth: true; name: "ChongWu.tipsText"; size: Theme.large; centered: true }
            Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "ChongWu.tipsGo.close" }
        }
    }

    Sheet {
        name: "ChongWuLan.gongNengXuanZeGo"
        title: "选择操作"
        acceptAction: "ChongWuLan.chuZhanChongWu"

        PetChoice {}
    }
}
