import QtQuick
import QtQuick.Layouts
import Morvane

// What can be done with the stored pet that was chosen.
ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        PetPortrait { name: "ChongWuLan.selectedImage" }
        Label { name: "ChongWuLan.xuanZhongChongText"; size: Theme.large }
    }
    Card {
        spacing: 4

        EachRow { model: Game.widget("ChongWuLan.selectedTraits").rows; PetFigure {} }
    }
    RowLayout {
        spacing: Theme.gap

        Button { Layout.fillWidth: true; text: "放生"; danger: true; action: "ChongWuLan.fangSheng" }
        Button { Layout.fillWidth: true; text: "设为副宠"; action: "ChongWuLan.fuChongChuZhan" }
        Button { Layout.fillWidth: true; text: "出战"; primary: true; action: "ChongWuLan.chuZhanChongWu" }
    }
    Hint { text: "放生不可撤销，约一半的经验会返还为普通宠物饲料。"; centered: true }
}
