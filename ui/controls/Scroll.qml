import QtQuick
import QtQuick.Layouts
import Morvane

// A column that scrolls when it is taller than its place.
Flickable {
    id: scroll

    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout { id: column; width: scroll.width; spacing: Theme.gap }
    ScrollMark { view: scroll }
}
