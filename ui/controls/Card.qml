import QtQuick
import QtQuick.Layouts
import Morvane

// A card whose children stand in a column, under an optional title.
Plate {
    id: card

    default property alias content: column.data
    property string title
    property int padding: Theme.margin
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.gap

        Loader {
            Layout.fillWidth: true
            visible: active
            active: card.title !== ""
            sourceComponent: Heading { text: card.title }
        }
    }
}
