import QtQuick
import QtQuick.Layouts
import Morvane

// The four tiers of meditation on the chosen stat.
ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        Heading { name: "ZhuanSheng.dangQianXuanZeText" }
        Chip { text: Game.widget("ZhuanSheng.mxCntText").text }
    }
    EachRow {
        model: Game.widget("ZhuanSheng.mxLeiXingText").rows

        ListRow {
            id: tier

            Button { text: "冥想"; primary: true; action: "ZhuanSheng.minXiang"; argument: tier.row.argument }
        }
    }
    IconLabel { name: "ZhuanSheng.zhenHunShiText"; icon: "货币/镇魂石" }
}
