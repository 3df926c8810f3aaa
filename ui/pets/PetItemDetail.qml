import QtQuick
import QtQuick.Layouts
import Morvane

// An egg or a pet item, with what can be done with it.
ColumnLayout {
    spacing: Theme.margin

    RowLayout {
        spacing: Theme.margin

        ItemCell {
            sprite: Game.widget("ChongWu.wuPinTuBiaoImage").sprite
            quality: Game.widget("ChongWu.frame").text
            size: 72
        }
        ColumnLayout {
            Label { Layout.fillWidth: true; name: "ChongWu.wuPinMingchengText"; size: Theme.large }
            Hint { name: "ChongWu.wuPinPinZhiText" }
            Hint { Layout.fillWidth: true; name: "ChongWu.holding"; color: Theme.gold; fit: true }
        }
    }
    Card { Label { Layout.fillWidth: true; name: "ChongWu.wuPinMiaoShuTextPro" } }
    Hint { Layout.fillWidth: true; name: "ChongWu.hatchRefused"; color: Theme.bad; centered: true }
    Button {
        Layout.fillWidth: true
        name: "ChongWu.shiYongGO"
        text: "孵化"
        primary: true
        lock: "ChongWu.hatchLock"
        muted: Game.widget("ChongWu.hatchRefused").visible
        action: "ChongWu.shiYong"
    }
    Button { Layout.fillWidth: true; name: "ChongWu.fenJieGO"; text: "分解"; danger: true; action: "ChongWu.fenJie" }
}
