import QtQuick
import QtQuick.Layouts
import Morvane

// The ways into the features that have no navigation button.
GridLayout {
    // A feature behind a level gate: dimmed and marked with its level while the gate is shut.
    component GatedEntry: Entry {
        id: gated

        property string lock
        readonly property bool locked: mark.visible

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 14
            visible: mark.visible
            color: Qt.alpha(Theme.ink, 0.6)
        }
        LockMark { id: mark; anchors.horizontalCenter: parent.horizontalCenter; y: 28; name: gated.lock }
    }

    columns: 6
    columnSpacing: 0
    rowSpacing: 6

    Entry { label: "签到"; action: "Sign.initSign" }

    Entry { label: "心法"; action: "XinFa.openXinFa" }

    Entry { label: "称号"; action: ["Main.chengJiu", "ChengHao.openChengJiu"] }

    GatedEntry { label: "宠物"; lock: "LvLimitController.chongWuLock"; action: ["LvLimitController.chongWuLimit", "ChongWu.openChongWu"] }

    Entry { label: "合成"; action: ["HeCheng.calCaiLiaoNumb", "HeCheng.heChengGo.open"] }
    // The backpack's refresh stores the eat limit that the recipes show, which the realm may have moved since.
    Entry { label: "炼丹"; action: ["BeiBao.openBeiBao", "LianDan.calCaiLiaoNumb", "LianDan.lianDanGo.open"] }

    // The world map's refresh gives back the day's sweeps, but the map stays shut: the expedition opens over
    // the home page, so that its way back leads here and the home tab stays lit.
    Entry { label: "神游"; action: ["World.refreshWorld", "World.checkLv11"] }

    GatedEntry { label: "转生"; lock: "LvLimitController.zhuanShengLock"; action: ["LvLimitController.zhuanShengLimit", "ZhuanSheng.refreshZhuanShengPanel"] }

    GatedEntry { label: "世界Boss"; lock: "LvLimitController.worldBossLock"; action: ["LvLimitController.worldBossLimit"] }

    Entry { label: "商店"; action: ["Shop.shopGo.open", "Shop.openGuangGaoShop"] }

    Entry { label: "排行榜"; action: "PaiHangBang.open" }

    Entry { label: "设置"; action: ["Main.sheZhi", "CloudSave.refreshCnt"] }
}
