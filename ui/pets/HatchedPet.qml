import QtQuick
import QtQuick.Layouts
import Morvane

// The pet that an egg has just hatched: its portrait, name and quality, and where it went.
ColumnLayout {
    spacing: Theme.gap

    PetPortrait { Layout.alignment: Qt.AlignHCenter; name: "ChongWu.hatchedImage" }
    Label { Layout.fillWidth: true; name: "ChongWu.hatchedName"; size: Theme.huge; color: Theme.gold; centered: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Hint { Layout.fillWidth: false; text: "品质" }
        Label { name: "ChongWu.hatchedQuality"; size: Theme.large }
    }
    Hint { name: "ChongWu.hatchedPlace"; centered: true }
    Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "ChongWu.hatchedGo.close" }
}
