import QtQuick
import QtQuick.Layouts
import Morvane

// One side's name, realm and health. Its size is fixed, so that a blow lays out nothing else anew.
Item {
    id: vitals

    property alias fighter: fighter.text
    property alias realm: realm.text
    property alias health: health.text
    property alias share: bar.value
    property alias tone: bar.tone
    property int alignment: Text.AlignLeft

    Layout.fillWidth: true
    implicitHeight: 66

    Label { id: fighter; width: parent.width; height: 20; horizontalAlignment: vitals.alignment; fit: true }
    Hint { id: realm; y: 20; width: parent.width; height: 18; horizontalAlignment: vitals.alignment; fit: true }
    Bar { id: bar; y: 40; width: parent.width; height: 10 }
    Label {
        id: health

        y: 51
        width: parent.width
        height: 15
        horizontalAlignment: vitals.alignment
        size: Theme.small
        fit: true
    }
}
