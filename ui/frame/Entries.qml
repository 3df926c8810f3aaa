import QtQuick
import QtQuick.Layouts
import Morvane

// The ways into the features that have no navigation button.
GridLayout {
    columns: 6
    columnSpacing: 0
    rowSpacing: 6

    // 签到, 心法

    Entry { label: "称号"; action: ["Main.chengJiu"] }

    Entry { label: "宠物"; action: ["LvLimitController.chongWuLimit"] }

    // 合成, 炼丹

    // 神游

    Entry { label: "转生"; action: ["LvLimitController.zhuanShengLimit"] }

    Entry { label: "世界Boss"; action: ["LvLimitController.worldBossLimit"] }

    // 商店, 排行榜

    Entry { label: "设置"; action: "Main.sheZhi" }
}
