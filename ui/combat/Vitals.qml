import QtQuick
import QtQuick.Layouts
import Morvane

// One side's name, realm and health. Its size is fixed, so that a blow lays out nothing else anew: on a narrow
// screen health has room for two lines from the start, since two 15-digit figures do not fit on one: the
// health left on the first, and the slash and the maximum on the second.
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
    // Where the whole does not fit on one line, the maximum takes a line of its own, led by its slash.
    readonly property var parts: health.split("/")
    readonly property bool broken: !roomy && parts.length === 2 && whole.advanceWidth > width

    TextMetrics { id: whole; font: current.font; text: vitals.health }
    Label {
        id: current

        y: 51
        width: parent.width
        text: vitals.broken ? vitals.parts[0] : vitals.health
        height: vitals.roomy ? 15 : 19
        horizontalAlignment: vitals.alignment
        verticalAlignment: Text.AlignTop
        size: Theme.small
        fit: true
    }
    Label {
        y: 70
        width: parent.width
        visible: vitals.broken
        text: "/" + (vitals.parts[1] ?? "")
        height: 19
        horizontalAlignment: vitals.alignment
        verticalAlignment: Text.AlignTop
        size: Theme.small
        fit: true
    }
}
