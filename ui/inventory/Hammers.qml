import QtQuick
import QtQuick.Layouts
import Morvane

// How many recast hammers the player holds.
RowLayout {
    Sprite { path: "材料/装备重铸锤"; size: 22 }
    Label { name: "BeiBao.jingLianCaiLiaoText"; size: Theme.small; color: Theme.dim }
}
