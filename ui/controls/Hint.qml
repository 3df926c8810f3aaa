import QtQuick
import QtQuick.Layouts
import Morvane

// A quiet line that explains something.
Label {
    Layout.fillWidth: true
    size: Theme.small
    color: Theme.dim
}
