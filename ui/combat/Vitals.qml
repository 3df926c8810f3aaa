import QtQuick
import QtQuick.Layouts
import Morvane

// One side's name, realm and health. Its size is fixed, so that a blow lays out nothing else anew: on a narrow
// screen health has room for two lines from the start, since two 15-digit figures do not fit on one.
Item {
    id: vitals

    readonly property bool roomy: width >= 200

    property alias fighter: fighter.text
    property alias realm: realm.text
    property string health
    property alias share: bar.value
    property alias tone: bar.tone
    property int alignment: Text.AlignLeft

    Layout.fillWidth: true
    implicitHeight: roomy ? 66 : 89

    Label { id: fighter; width: parent.width; height: 20; horizontalAlignment: vitals.alignment; fit: true }
    Hint { id: realm; y: 20; width: parent.width; height: 18; horizontalAlignment: vitals.alignment; fit: true }
    Bar { id: bar; y: 40; width: parent.width; height: 10 }
    Label {
        id: health

        y: 51
        width: parent.width
        // A line may break after the slash, and only there.
        text: vitals.health.replace("/", "/\u200b")
        height: vitals.roomy ? 15 : 38
        horizontalAlignment: vitals.alignment
        verticalAlignment: Text.AlignTop
        size: Theme.small
        fit: vitals.roomy
    }
}
