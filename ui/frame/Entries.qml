import QtQuick
import QtQuick.Layouts
import Morvane

// The ways into the features that have no navigation button.
GridLayout {
    columns: 6
    columnSpacing: 0
    rowSpacing: 6

    Entry { label: "签到"; action: "Sign.initSign" }

    Entry { label: "心法"; action: "XinFa.openXinFa" }

    Entry { label: "称号"; action: ["Main.chengJiu", "ChengHao.openChengJiu"] }

    Entry { label: "宠物"; action: ["LvLimitController.chongWuLimit", "ChongWu.openChongWu"] }

    Entry { label: "合成"; action: ["HeCheng.calCaiLiaoNumb", "HeCheng.heChengGo.open"] }
    Entry { label: "炼丹"; action: ["LianDan.calCaiLiaoNumb", "LianDan.lianDanGo.open"] }

    // By way of the world map, which gives back the day's sweeps.
    Entry { label: "神游"; action: ["Main.shiJie", "World.refreshWorld", "World.checkLv11"] }

    Entry { label: "转生"; action: ["LvLimitController.zhuanShengLimit", "ZhuanSheng.refreshZhuanShengPanel"] }

    Entry { label: "世界Boss"; action: ["LvLimitController.worldBossLimit"] }

    Entry { label: "商店"; action: ["Shop.shopGo.open", "Shop.openGuangGaoShop"] }

    Entry { label: "排行榜"; action: "PaiHangBang.open" }

    Entry { label: "设置"; action: ["Main.sheZhi", "CloudSave.refreshCnt"] }
}
